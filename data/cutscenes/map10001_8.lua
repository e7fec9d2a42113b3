-- A monster, m_36, makes its entrance.
return {
  duration = 6.5,
  music = "battle_boss2",
  cast = {{model = "m_36", actions = {{clip = "spawn", from = 1}}}},
  shots = {{from = 0, move = "push", angle = 120}},
  effects = {{asset = "cutscene/map_10001@cs_id_8", from = 1, on = "m_36"}},
  sounds = {{asset = "sc1_5", from = 1}},
}
