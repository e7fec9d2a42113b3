-- A monster, m_123, makes its entrance.
return {
  duration = 8,
  first_index = 1,
  observer_label = "Sequence_map100_2",
  cast = {
    {
      model = "m_123",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "skill01", from = 1.3, length = 2.1},
      },
      turned = {0, 0.96, 0, 0.23},
      keys = {3.91},
    },
  },
  shots = {
    {from = 0, move = "push", angle = 90},
    {from = 4, move = "still", on = "m_123", angle = 40},
  },
  fades = {
    {
      from = 3.67,
      length = 0.97,
      shape = "dip",
      curve = {{0, 0, 0}, {0.49, 1.13, 0}, {0.97, 0, 0}},
      at = "Main",
    },
  },
}
