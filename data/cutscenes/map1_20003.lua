-- The player comes to speak with n_105.
return {
  name = "Sequence_map1_3",
  duration = 10,
  blank_first_cut = true,
  cast = {{model = "n_105"}, {model = "player_1_1", self = true}},
  shots = {
    {from = 0, move = "push", angle = 60},
    {from = 5, move = "still", on = "n_105", angle = 25},
  },
  fades = {
    {
      from = 0,
      length = 0.7,
      shape = "in",
      curve = {
        {0.02, 1.04, 0},
        {0.18, 0.84, -2.2},
        {0.35, 0.45, -1.51},
        {0.53, 0.31, -2.06},
        {0.7, -0.13, 0},
      },
      at = "Screen",
    },
    {from = 8, length = 2, shape = "out", at = "Screen"},
  },
  sounds = {{asset = "map1", from = 0, length = 122.59}},
}
