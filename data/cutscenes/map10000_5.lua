-- A monster, m_123, makes its entrance.
return {
  duration = 6.3,
  first_index = 1,
  cast = {
    {
      model = "m_123",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "cs_stagger", from = 1.2, length = 1.6},
        {clip = "idle", from = 2.8, length = 1, loop = true},
      },
    },
  },
  shots = {{from = 0.01, move = "still", angle = -70}},
  sounds = {{asset = "map1", from = 0, length = 122.59}},
}
