-- A monster, m_64, makes its entrance.
return {
  name = "Sequence_map1",
  duration = 4,
  music = "battle_boss2",
  cast = {{model = "m_64", actions = {{clip = "spawn", from = 1}}}},
  shots = {{from = 0, move = "crane", angle = 90}},
  effects = {{asset = "cutscene/map_1@cs_id_64", from = 1, on = "m_64"}},
  sounds = {{asset = "sc1_1", from = 1}},
}
