-- A monster, m_207, makes its entrance.
return {
  duration = 7.8,
  first_index = 1,
  cast = {
    {
      model = "m_207",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "cs_bow", from = 1.06, length = 1.6},
        {clip = "idle", from = 2.72, length = 1, loop = true},
      },
      keys = {0},
      scale = 1.5,
    },
  },
  shots = {
    {from = 0.02, move = "still", angle = -70, keys = 3},
    {from = 4, move = "still", on = "m_207", camera = "USCamera  c", angle = -40},
  },
  sounds = {{asset = "sc1_4", from = 1.2, length = 1.8, at = "m_207"}},
}
