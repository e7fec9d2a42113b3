-- A monster, m_123, makes its entrance.
return {
  duration = 8,
  music = "battle_boss3",
  cast = {
    {model = "m_123", actions = {{clip = "spawn", from = 1}, {clip = "baseattack", from = 5}}},
  },
  shots = {
    {from = 0, move = "push", angle = 90},
    {from = 4, move = "shake", on = "m_123", angle = 40},
  },
  effects = {{asset = "cutscene/map_100@cs_id_3", from = 1, on = "m_123"}},
  sounds = {{asset = "sc1_2", from = 1}},
}
