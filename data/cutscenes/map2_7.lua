-- A monster, m_64, makes its entrance.
return {
  duration = 19.5,
  position = {125.28, 21, 142.93},
  facing = -56,
  cast = {
    {
      model = "m_64",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "spawn", from = 1.08, length = 1.5},
        {clip = "idle", from = 2.58, length = 1, loop = true},
        {clip = "cs_kneel", from = 4.2, length = 0.93},
        {clip = "idle", from = 5.2, length = 1, loop = true},
      },
    },
  },
  shots = {
    {from = 0, move = "still", angle = 60, keys = 1},
    {from = 5, move = "still", on = "m_64", angle = 40},
    {from = 10, move = "still", on = "m_64", angle = 25},
    {from = 14.5, move = "still", on = "m_64", angle = 25},
  },
  leftovers = {{kind = "events", at = "Event"}, {kind = "keys", at = "Main Camera", lost = true}},
}
