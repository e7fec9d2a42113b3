-- The player comes to speak with n_105.
return {
  duration = 11,
  cast = {{model = "n_105"}, {model = "player_2_1", self = true}},
  shots = {
    {from = 0, move = "push", angle = 120},
    {from = 5.5, move = "still", on = "n_105", angle = 40},
  },
  fades = {
    {
      from = 0,
      length = 0.7,
      shape = "in",
      curve = {{0, 1.01, 0}, {0.23, 0.76, -1.28}, {0.47, 0.41, -1.62}, {0.7, 0, 0}},
      at = "FX",
    },
    {
      from = 9.31,
      length = 2,
      shape = "out",
      curve = {{0, 0, 0}, {2, 1.1, 0}},
      at = "FX",
    },
  },
  box = {from = 1.3, length = 12.2},
  lines = {{subtitle = 275, from = 2.2, length = 9.5}},
}
