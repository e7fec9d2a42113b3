-- A monster, m_207, makes its entrance.
return {
  duration = 7,
  first_index = 1,
  cast = {
    {
      model = "m_207",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "cs_point", from = 1, length = 1.6},
        {clip = "idle", from = 2.6, length = 1, loop = true},
      },
      keys = {0},
    },
  },
  shots = {
    {from = 0.03, move = "push", angle = 60, keys = 4},
    {from = 3.5, move = "still", on = "m_207", angle = -25},
  },
  fades = {
    {
      from = 2.85,
      length = 2,
      shape = "out",
      curve = {{0, 0, 0.32}, {0.5, 0.16, 3}, {1, 0.41, 0.53}, {1.5, 0.69, 0.59}, {2, 1, 0}},
      at = "vfx",
    },
    {
      from = 0,
      length = 2,
      shape = "in",
      curve = {{-0.01, 1.06, 0}, {2, 0, 0}},
      at = "vfx",
    },
  },
  box = {from = 0, length = 20},
  lines = {{subtitle = 270, from = 1.5}},
  sounds = {{asset = "sc1_2", from = 0.5, length = 1}},
}
