-- The player comes to speak with n_4.
return {
  name = "Sequence_map1_1",
  duration = 13,
  music = "map1",
  cast = {
    {model = "n_4"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = 120},
    {from = 4.5, move = "push", on = "n_4", angle = 40},
    {from = 8.5, move = "still", on = "player_2_1", angle = 25},
  },
  lines = {
    {subtitle = 190, from = 2.5},
    {subtitle = 191, from = 6.5},
  },
}
