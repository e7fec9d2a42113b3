-- A monster, m_64, makes its entrance.
return {
  name = "Sequence_map1",
  duration = 4,
  cast = {{model = "m_64", actions = {{clip = "spawn", from = 1, length = 1.8}}, keys = {0}}},
  shots = {{from = 0, move = "still", angle = 90, keys = 3}},
  fades = {{from = 3.43, length = 2, shape = "out", at = "GameObject"}},
  sounds = {{asset = "map1", from = 0, length = 3}, {asset = "sc1_1", from = 1, length = 1.4}},
}
