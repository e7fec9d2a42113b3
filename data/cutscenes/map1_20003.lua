-- The player comes to speak with n_105.
return {
  name = "Sequence_map1_3",
  duration = 10,
  music = "map1",
  cast = {
    {model = "n_105"},
    {model = "player_1_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 5, move = "still", on = "n_105", angle = 25},
  },
  lines = {
    {subtitle = 192, from = 2.5},
    {subtitle = 193, from = 6},
  },
}
