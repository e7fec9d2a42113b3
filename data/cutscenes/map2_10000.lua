-- A monster, m_207, makes its entrance.
return {
  duration = 16,
  cast = {
    {
      model = "m_207",
      actions = {{clip = "cs_walk", from = 4.51, length = 2.19}},
      strides = {4.51, 6.7},
      keys = {4.77, 4.87, 6.69},
      walk = {3, 0, 2},
    },
  },
  shots = {
    {from = 0, move = "push", angle = -70, keys = 5},
    {from = 4, move = "still", on = "m_207", angle = -25},
    {from = 8, move = "still", on = "m_207", angle = -25},
    {from = 12, move = "still", on = "m_207", angle = 40},
  },
  fades = {
    {
      from = 0,
      length = 2,
      shape = "in",
      curve = {{0.03, 1.14, 0}, {2, 0, 0}},
      at = "Canvas",
    },
    {
      from = 14.51,
      length = 1.5,
      shape = "out",
      curve = {{0, 0, 0}, {0.75, 0.41, 0.73}, {1.5, 1.1, 0}},
      at = "Canvas",
    },
  },
  sounds = {
    {asset = "battle_boss2", from = 0, length = 70.2},
    {asset = "sc1_4", from = 3, length = 2},
  },
  sources = {{at = "m_207", along = 0.5}},
}
