-- A monster, m_64, makes its entrance.
return {
  duration = 3.3,
  first_index = 1,
  cast = {
    {
      model = "m_64",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "cs_cast", from = 1.08, length = 1.6},
        {clip = "idle", from = 2.68, length = 1, loop = true},
      },
      keys = {0, 3, 3.34},
      walk = {0, 0, -2},
    },
  },
  shots = {{from = 0.02, move = "still", angle = 120, keys = 1}},
  fades = {
    {
      from = 0,
      length = 1.2,
      shape = "in",
      curve = {{-0.02, 1.06, 0}, {1.2, 0, 0}},
      at = "[Folder]",
    },
  },
  sounds = {
    {asset = "battle_boss1", from = 0, length = 64.8},
    {asset = "sc1_2", from = 1, length = 0.3},
  },
}
