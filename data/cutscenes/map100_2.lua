-- A monster, m_36, makes its entrance.
return {
  duration = 8.5,
  first_index = 1,
  cast = {
    {
      model = "m_36",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "cs_wave", from = 1.25, length = 1.6},
        {clip = "idle", from = 2.85, length = 1, loop = true},
      },
      keys = {0},
      facing = 184.5,
    },
  },
  shots = {
    {from = 0, move = "still", angle = 90, keys = 3},
    {from = 4, move = "still", on = "m_36", angle = 25},
  },
}
