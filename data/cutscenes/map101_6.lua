-- A monster, m_123, makes its entrance.
return {
  duration = 16,
  position = {125.28, 21, 142.93},
  facing = -56,
  first_index = 1,
  cast = {
    {
      model = "m_123",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "cs_fall", from = 1.2, length = 2.1},
      },
      keys = {0},
    },
  },
  shots = {
    {from = 0, move = "push", angle = 120},
    {from = 4, move = "still", on = "m_123", angle = 25},
    {from = 8, move = "still", on = "m_123", angle = 25},
    {from = 12, move = "still", on = "m_123", angle = -25},
  },
  nodes = {"World  Origin"},
}
