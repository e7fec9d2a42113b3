-- A monster, m_123, makes its entrance.
return {
  name = "Sequence_map1_2",
  duration = 13.5,
  music = "battle_boss3",
  cast = {
    {model = "m_123", actions = {{clip = "spawn", from = 1}, {clip = "baseattack", from = 8}}},
  },
  shots = {
    {from = 0, move = "push", angle = 90},
    {from = 4.5, move = "shake", on = "m_123", angle = 40},
    {from = 9, move = "still", on = "m_123", angle = 40},
  },
  effects = {{asset = "cutscene/map_1@cs_id_20002", from = 1, on = "m_123"}},
  sounds = {{asset = "sc1_2", from = 1}},
}
