-- The player comes to speak with n_105.
return {
  duration = 42,
  cast = {{model = "n_105"}, {model = "player_2_1", self = true}},
  shots = {
    {from = 0, move = "crane", angle = -70, marker = "crane"},
    {from = 5, move = "still", on = "n_105", angle = -40},
    {from = 10.5, move = "still", on = "player_2_1", angle = 40},
    {from = 16, move = "still", on = "n_105", angle = -40},
    {from = 21, move = "still", on = "player_2_1", angle = -25},
    {from = 26, move = "still", on = "n_105", angle = -40},
    {from = 31.5, move = "still", on = "player_2_1", angle = -25},
    {from = 37, move = "still", on = "n_105", angle = -25},
  },
  fades = {
    {
      from = 0,
      length = 1,
      shape = "in",
      curve = {{0, 1.04, 0}, {1, 0, 0}},
      at = "Events",
    },
    {
      from = 12.71,
      length = 3,
      shape = "dip",
      curve = {
        {0, 0, 0},
        {0.5, 0.45, 0.78},
        {1, 0.78, 0.45},
        {1.5, 0.9, 0},
        {2, 0.78, -0.45},
        {2.5, 0.45, -0.78},
        {3, 0, 0},
      },
      colour = {0.8, 0.8, 0.8, 1},
      at = "Events",
    },
    {
      from = 26.82,
      length = 1.2,
      shape = "dip",
      curve = {{0, 0, 0}, {0.6, 0.95, 0}, {1.2, -0.01, 0}},
      at = "Events",
    },
    {
      from = 40.63,
      length = 2,
      shape = "out",
      curve = {{0, 0, 0}, {2, 1.08, 0}},
      at = "Events",
    },
  },
}
