-- A monster, m_64, makes its entrance.
return {
  duration = 3.3,
  music = "battle_boss1",
  cast = {{model = "m_64", actions = {{clip = "spawn", from = 1}}}},
  shots = {{from = 0, move = "push", angle = 120}},
  effects = {{asset = "cutscene/map_10000@cs_id_6", from = 1, on = "m_64"}},
  sounds = {{asset = "sc1_2", from = 1}},
}
