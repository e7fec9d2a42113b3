-- The player comes to speak with n_4.
return {
  duration = 35,
  cast = {{model = "n_4"}, {model = "player_1_1", self = true, keys = {0, 11.02}}},
  shots = {
    {from = 0, move = "arc", angle = 0, looks_at = "Root"},
    {from = 4.5, move = "crane", on = "n_4", angle = 40, looks_at = "M", path_from = 0, keys = 1, stray = 5.5},
    {from = 9, move = "still", on = "player_1_1", angle = -25},
    {from = 13, move = "still", on = "n_4", angle = 25},
    {from = 17.5, move = "still", on = "player_1_1", angle = 25},
    {from = 22, move = "still", on = "n_4", angle = 25},
    {from = 26, move = "still", on = "player_1_1", angle = 40},
    {from = 30.5, move = "still", on = "n_4", angle = 40},
  },
  fades = {
    {
      from = 30.15,
      length = 2,
      shape = "out",
      curve = {{0, -0.05, 0}, {2, 1.01, 0}},
      at = "Effect",
    },
    {
      from = 19.73,
      length = 1.2,
      shape = "dip",
      curve = {{0, 0, 0}, {0.4, 1.05, 0}, {0.8, 1.05, -1.39}, {1.2, -0.06, 0}},
      at = "Effect",
    },
    {
      from = 9.02,
      length = 3,
      shape = "dip",
      curve = {{0, 0, 0}, {1.5, 1.02, 0}, {3, -0.06, 0}},
      at = "Effect",
    },
    {
      from = 0,
      length = 0.7,
      shape = "in",
      curve = {{0.01, 1, 0}, {0.7, 0, 0}},
      at = "Effect",
    },
  },
  box = {from = 0.09, length = 21.3},
  lines = {
    {subtitle = 208, from = 0.15, length = 6},
    {subtitle = 211, from = 7.1, length = 4.3},
    {subtitle = 213, from = 11.31, length = 5.2},
    {subtitle = 216, from = 16.6, length = 4.5},
  },
  sources = {{at = "USCamera (1)", along = 0.5}},
}
