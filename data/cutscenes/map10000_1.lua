-- The player comes to speak with n_20003.
return {
  duration = 13,
  cast = {
    {model = "n_20003", keys = {0, 2.5, 5}, walk = {2, 0, 0}},
    {model = "player_1_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0.01, move = "still", angle = -70, keys = 3},
    {from = 8.5, move = "still", on = "player_1_1", angle = -40},
    {from = 4.5, move = "still", on = "n_20003", angle = -40},
  },
  fades = {
    {
      from = 10.92,
      length = 3.02,
      shape = "out",
      curve = {{0, 0, 0}, {3.02, 1.01, 0}},
      at = "Effect",
    },
    {
      from = 0,
      length = 4,
      shape = "in",
      curve = {{-0.03, 1, 0}, {4, -0.13, -0.28}},
      at = "Effect",
    },
  },
  box = {from = 0, length = 14.6},
  lines = {
    {subtitle = 226, from = 1.2, length = 5.5},
    {subtitle = 229, from = 7.3, length = 5.6},
  },
}
