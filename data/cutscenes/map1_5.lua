-- The player comes to speak with n_101.
return {
  duration = 10.5,
  music = "map1",
  cast = {
    {model = "n_101"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = -70},
    {from = 5, move = "still", on = "n_101", angle = -40},
  },
  lines = {
    {subtitle = 184, from = 2.5},
    {subtitle = 185, from = 6},
  },
}
