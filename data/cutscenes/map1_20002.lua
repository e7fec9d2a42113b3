-- A monster, m_123, makes its entrance.
return {
  name = "Sequence_map1_2",
  duration = 13.5,
  cast = {
    {
      model = "m_123",
      actions = {{clip = "cs_stagger", from = 1, length = 1.8}},
      keys = {0},
      facing = -3176.16,
    },
  },
  shots = {
    {from = 0, move = "still", angle = 90, keys = 1},
    {from = 4.5, move = "still", on = "m_123", angle = 40},
    {from = 9, move = "still", on = "m_123", angle = 40},
  },
  fades = {
    {
      from = 6.42,
      length = 0.97,
      shape = "dip",
      curve = {{0, 0, 0}, {0.49, 0.8, 0}, {0.97, 0, 0}},
      at = "Fade",
    },
  },
  sounds = {
    {asset = "battle_boss3", from = 0, length = 13.5},
    {asset = "sc1_2", from = 2, length = 0.9},
    {asset = "sc1_3", from = 0, length = 2.2},
  },
}
