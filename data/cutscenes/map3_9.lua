-- The player comes to speak with n_105.
return {
  duration = 12,
  cast = {{model = "n_105"}, {model = "player_2_1", self = true}},
  shots = {
    {from = 0, move = "still", angle = 60, keys = 1},
    {from = 4, move = "still", on = "n_105", angle = 40},
    {from = 8, move = "still", on = "player_2_1", angle = -25},
  },
  fades = {
    {
      from = 0,
      length = 1,
      shape = "in",
      curve = {{0.01, 1.01, 0}, {0.5, 0.59, 0}, {1, 0, 0}},
      at = "GameObject",
    },
    {
      from = 11.5,
      length = 2,
      shape = "out",
      curve = {{0, 0, 0}, {1, 0.41, 0}, {2, 1.01, 0}},
      at = "GameObject",
    },
  },
  box = {from = 0, length = 14.2},
  lines = {
    {subtitle = 262, from = 7.07, length = 3},
    {subtitle = 265, from = 10.1, length = 1.8, at = "M", track = "lines"},
  },
}
