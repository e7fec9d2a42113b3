-- A monster, m_123, makes its entrance.
return {
  duration = 16,
  position = {125.28, 21, 142.93},
  facing = -56,
  music = "battle_boss1",
  cast = {
    {model = "m_123", actions = {{clip = "spawn", from = 1}, {clip = "baseattack", from = 9.5}}},
  },
  shots = {
    {from = 0, move = "push", angle = 120},
    {from = 4, move = "shake", on = "m_123", angle = 25},
    {from = 8, move = "still", on = "m_123", angle = 25},
    {from = 12, move = "arc", on = "m_123", angle = -25},
  },
  effects = {{asset = "cutscene/map_101@cs_id_6", from = 1, on = "m_123"}},
  sounds = {{asset = "sc1_3", from = 1}},
}
