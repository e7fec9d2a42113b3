-- A monster, m_64, makes its entrance.
return {
  duration = 7,
  cast = {
    {
      model = "m_64",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "cs_angry", from = 1.16, length = 2.1},
      },
      turned = {0, 0.76, 0, 0.25},
      keys = {4.63},
    },
  },
  shots = {
    {from = 0, move = "push", angle = 60},
    {from = 3.5, move = "still", on = "m_64", angle = -40},
  },
  fades = {
    {
      from = 9.62,
      length = 1,
      shape = "out",
      curve = {{0, 0, 0}, {1, 1.05, 0}},
      at = "Canvas",
    },
    {
      from = 6.5,
      length = 2.14,
      shape = "out",
      colour = {0.8, 0.9, 1, 1},
      at = "Canvas",
    },
    {
      from = 0,
      length = 1.5,
      shape = "in",
      curve = {{-0.07, 1, 0}, {1.5, 0, 0}},
      at = "Canvas",
    },
  },
}
