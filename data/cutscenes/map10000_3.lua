-- A monster, m_207, makes its entrance.
return {
  duration = 7,
  first_index = 1,
  cast = {
    {
      model = "m_207",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "cs_point", from = 1.1, length = 1.6},
        {clip = "idle", from = 2.7, length = 1, loop = true},
      },
      keys = {0},
      mark = {0, 0, 0},
      facing = 0,
    },
  },
  shots = {
    {from = 0.03, move = "push", angle = 60, keys = 4},
    {from = 3.5, move = "still", on = "m_207", angle = -25},
  },
  fades = {
    {
      from = 4.35,
      length = 0.5,
      shape = "out",
      curve = {
        {0, 0, 1.23},
        {0.13, 0.16, 3},
        {0.25, 0.55, 2.12},
        {0.38, 0.69, 2.36},
        {0.5, 1, 0},
      },
      at = "vfx",
    },
    {
      from = 0,
      length = 2,
      shape = "in",
      curve = {{0.02, 1.06, 0}, {2, 0, 0}},
      at = "vfx",
    },
  },
  box = {from = 0, length = 20},
  lines = {{subtitle = 270, from = 1.5}},
  sounds = {{asset = "sc1_2", from = 0.5, length = 1}},
  leftovers = {{kind = "keys", at = "USCamera"}},
}
