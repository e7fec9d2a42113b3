-- A monster, m_123, makes its entrance.
return {
  duration = 13.5,
  music = "battle_boss1",
  cast = {
    {model = "m_123", actions = {{clip = "spawn", from = 1}, {clip = "baseattack", from = 8}}},
  },
  shots = {
    {from = 0, move = "push", angle = 60},
    {from = 4.5, move = "shake", on = "m_123", angle = 25},
    {from = 9, move = "still", on = "m_123", angle = -25},
  },
  effects = {{asset = "cutscene/map_3@cs_id_8", from = 1, on = "m_123"}},
  sounds = {{asset = "sc1_1", from = 1}},
}
