-- A monster, m_123, makes its entrance.
return {
  duration = 13.5,
  cast = {
    {
      model = "m_123",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "spawn", from = 1.1, length = 1.5},
        {clip = "idle", from = 2.6, length = 1, loop = true},
        {clip = "baseattack", from = 6.5, length = 0.93},
        {clip = "stun", from = 7.43, length = 1.2, loop = true},
        {clip = "jump", from = 9.5, length = 0.8},
      },
    },
  },
  shots = {
    {from = 0, move = "still", angle = 60, keys = 1},
    {from = 4.5, move = "still", on = "m_123", angle = 25},
    {from = 9, move = "still", on = "m_123", angle = -25},
  },
}
