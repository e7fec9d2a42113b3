-- The player fights m_64 and brings it down.
return {
  duration = 13,
  cast = {
    {
      model = "player_1_1",
      self = true,
      actions = {
        {clip = "cs_walk", from = 0, length = 1.07, loop = true},
        {clip = "idle", from = 4.27, length = 1.2, loop = true},
      },
      keys = {0, 1.07, 2.13, 3.2, 4.27},
      walk = {0, 0, 16.3},
      facing = 0,
    },
    {
      model = "m_64",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "dead", from = 7.5, length = 2.5},
      },
      keys = {0},
    },
  },
  shots = {
    {from = 0, move = "still", angle = 60, keys = 1},
    {from = 4.5, move = "still", on = "player_1_1", angle = 40},
    {from = 8.5, move = "still", on = "m_64", angle = 25},
  },
  fades = {
    {
      from = 0,
      length = 1,
      shape = "in",
      curve = {{0.01, 1.04, 0}, {1, -0.01, 0}},
      at = "Effect",
    },
    {
      from = 12.1,
      length = 0.7,
      shape = "out",
      curve = {{0, -0.02, 0}, {0.7, 1, 0}},
      colour = {0.05, 0.05, 0.06, 1},
      at = "Effect",
    },
  },
}
