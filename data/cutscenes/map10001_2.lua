-- The player comes to speak with n_105. Cast and shots match those of 10001_2.
return {
  name = "Sequence_10001_2",
  duration = 13.5,
  cast = {{model = "n_105"}, {model = "player_2_1", self = true, arrives = 2}},
  shots = {
    {from = 0, move = "still", angle = 120, keys = 1},
    {from = 4.5, move = "still", on = "n_105", angle = 25},
    {from = 9, move = "still", on = "player_2_1", angle = 25},
  },
  fades = {
    {
      from = 13,
      length = 1.58,
      shape = "out",
      curve = {{0, -0.03, 0}, {1.58, 1.03, 0}},
      at = "Screen",
    },
    {
      from = 0,
      length = 3,
      shape = "in",
      curve = {{0.03, 1, 0}, {3, 0, 0}},
      at = "Screen",
    },
  },
  box = {from = 0, length = 15.1},
  lines = {
    {subtitle = 183, from = 0.6, length = 3.8},
    {subtitle = 185, from = 4.5, length = 4},
    {subtitle = 188, from = 8.6, length = 4},
  },
}
