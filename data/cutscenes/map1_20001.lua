-- The player comes to speak with n_4.
return {
  name = "Sequence_map1_1",
  duration = 13,
  cast = {
    {model = "n_4"},
    {
      model = "player_2_1",
      name = "player_2_112(Clone)1",
      under = "Root",
      self = true,
      keys = {2.59, 3.63, 3.88},
      walk = {-3.45, 0, 0},
    },
  },
  shots = {
    {from = 0, move = "still", angle = 120, keys = 3},
    {from = 4.5, move = "still", on = "n_4", angle = 40},
    {from = 8.5, move = "still", on = "player_2_1", angle = 25},
  },
  fades = {
    {
      from = 0,
      length = 2,
      shape = "in",
      curve = {{-0.02, 1.14, 0}, {2, 0, 0}},
      at = "Root",
    },
    {
      from = 11,
      length = 1.5,
      shape = "out",
      curve = {{0, -0.02, 0}, {0.75, 0.41, 0.68}, {1.5, 1, 0}},
      at = "Root",
    },
  },
}
