-- A monster, m_207, makes its entrance.
return {
  duration = 7,
  music = "battle_boss3",
  cast = {
    {model = "m_207", actions = {{clip = "spawn", from = 1}, {clip = "baseattack", from = 4}}},
  },
  shots = {
    {from = 0, move = "push", angle = 60},
    {from = 3.5, move = "shake", on = "m_207", angle = -25},
  },
  effects = {{asset = "cutscene/map_10000@cs_id_3", from = 1, on = "m_207"}},
  sounds = {{asset = "sc1_1", from = 1}},
}
