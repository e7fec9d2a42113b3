-- The player comes to speak with n_20003.
return {
  name = "Sequence_10001_3",
  duration = 15,
  cast = {{model = "n_20003"}, {model = "player_2_1", self = true, arrives = 2}},
  shots = {
    {from = 0.01, move = "still", angle = 90, keys = 1},
    {from = 10, move = "still", on = "player_2_1", angle = -40},
    {from = 5, move = "still", on = "n_20003", angle = 40},
  },
  fades = {
    {
      from = 14.02,
      length = 1.5,
      shape = "out",
      curve = {
        {0, 0, 0.42},
        {0.38, 0.16, 0.55},
        {0.75, 0.41, 0.71},
        {1.13, 0.69, 0.71},
        {1.5, 0.94, 0},
      },
      colour = {0.7, 0.85, 0.95, 1},
      at = "Events",
    },
    {
      from = 0,
      length = 1,
      shape = "in",
      curve = {{-0.05, 1, -0.82}, {0.5, 0.59, -0.97}, {1, 0.03, 0}},
      at = "Events",
    },
  },
  box = {from = 0, length = 19.3},
  lines = {
    {subtitle = 219, from = 0.8, length = 4},
    {subtitle = 221, from = 5.5, length = 4.4},
    {subtitle = 224, from = 11.2, length = 11.2},
  },
}
