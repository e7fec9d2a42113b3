-- A monster, m_64, makes its entrance.
return {
  duration = 19.5,
  position = {125.28, 21, 142.93},
  facing = -56,
  music = "battle_boss1",
  cast = {
    {model = "m_64", actions = {{clip = "spawn", from = 1}, {clip = "baseattack", from = 11.5}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 5, move = "shake", on = "m_64", angle = 40},
    {from = 10, move = "still", on = "m_64", angle = 25},
    {from = 14.5, move = "arc", on = "m_64", angle = 25},
  },
  effects = {{asset = "cutscene/map_2@cs_id_7", from = 1, on = "m_64"}},
  sounds = {{asset = "sc1_4", from = 1}},
}
