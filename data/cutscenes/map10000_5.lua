-- A monster, m_123, makes its entrance.
return {
  duration = 6.3,
  music = "battle_boss2",
  cast = {{model = "m_123", actions = {{clip = "spawn", from = 1}}}},
  shots = {{from = 0, move = "push", angle = -70}},
  effects = {{asset = "cutscene/map_10000@cs_id_5", from = 1, on = "m_123"}},
  sounds = {{asset = "sc1_2", from = 1}},
}
