-- A monster, m_36, makes its entrance.
return {
  duration = 6.5,
  first_index = 1,
  cast = {
    {
      model = "m_36",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "cs_attack01", from = 1.15, length = 1.6},
        {clip = "idle", from = 2.75, length = 1, loop = true},
      },
    },
  },
  shots = {{from = 0.02, move = "push", angle = 120}},
  leftovers = {{kind = "keys", at = "USCamera"}},
}
