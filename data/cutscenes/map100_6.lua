-- A monster, m_123, makes its entrance.
return {
  duration = 8,
  first_index = 1,
  cast = {
    {
      model = "m_123",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "hit", from = 1.1, length = 2.1},
      },
    },
  },
  shots = {
    {from = 0, move = "push", angle = 90},
    {from = 4, move = "still", on = "m_123", angle = -25},
  },
}
