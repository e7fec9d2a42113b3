-- A monster, m_36, makes its entrance.
return {
  duration = 6.5,
  first_index = 1,
  cast = {
    {
      model = "m_36",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "cs_getup", from = 1.12, length = 1.6},
        {clip = "idle", from = 2.72, length = 1, loop = true},
      },
      keys = {3.91, 6, 6.52},
      walk = {0, 0, -3},
    },
  },
  shots = {{from = 0.03, move = "still", angle = 60, keys = 1}},
  sounds = {
    {asset = "ID9_1", from = 2, length = 2.5},
    {asset = "ID9_2", from = 4.5, length = 1.6},
  },
}
