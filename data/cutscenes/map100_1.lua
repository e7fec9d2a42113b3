-- A monster, m_36, makes its entrance.
return {
  duration = 6.5,
  music = "battle_boss1",
  cast = {{model = "m_36", actions = {{clip = "spawn", from = 1}}}},
  shots = {{from = 0, move = "crane", angle = 60}},
  effects = {{asset = "cutscene/map_100@cs_id_1", from = 1, on = "m_36"}},
  sounds = {{asset = "sc1_3", from = 1}},
}
