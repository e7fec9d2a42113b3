-- The player comes to speak with n_101.
return {
  duration = 12.5,
  cast = {{model = "n_101"}, {model = "player_2_1", self = true}},
  shots = {
    {from = 0, move = "push", angle = 60},
    {from = 4, move = "still", on = "n_101", angle = -25},
    {from = 8.5, move = "still", on = "player_2_1", angle = -40},
  },
  fades = {
    {from = 0, length = 0.7, shape = "in", curve = {{0, 1.06, 0}, {0.7, -0.04, 0}}},
    {from = 12.07, length = 2, shape = "out", curve = {{0, -0.07, 0}, {2, 1, 0}}},
  },
  sounds = {{asset = "map2", from = 0, length = 120.76}},
}
