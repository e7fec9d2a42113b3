-- The player comes to speak with n_20003.
return {
  name = "Sequence_10001_3",
  duration = 15,
  music = "map1",
  cast = {
    {model = "n_20003"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "crane", angle = 90},
    {from = 5, move = "still", on = "n_20003", angle = 40},
    {from = 10, move = "push", on = "player_2_1", angle = -40},
  },
  lines = {
    {subtitle = 251, from = 2.5},
    {subtitle = 252, from = 6},
    {subtitle = 253, from = 9.5, self = true},
  },
}
