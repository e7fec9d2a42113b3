-- A monster, m_64, makes its entrance.
return {
  duration = 7,
  music = "battle_boss3",
  cast = {
    {model = "m_64", actions = {{clip = "spawn", from = 1}, {clip = "baseattack", from = 4}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 3.5, move = "shake", on = "m_64", angle = -40},
  },
  effects = {{asset = "cutscene/map_101@cs_id_7", from = 1, on = "m_64"}},
  sounds = {{asset = "sc1_2", from = 1}},
}
