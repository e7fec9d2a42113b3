-- A monster, m_207, makes its entrance.
return {
  duration = 7.8,
  music = "battle_boss2",
  cast = {
    {model = "m_207", actions = {{clip = "spawn", from = 1}, {clip = "baseattack", from = 4.5}}},
  },
  shots = {
    {from = 0, move = "crane", angle = -70},
    {from = 4, move = "shake", on = "m_207", angle = -40},
  },
  effects = {{asset = "cutscene/map_10000@cs_id_2", from = 1, on = "m_207"}},
  sounds = {{asset = "sc1_4", from = 1}},
}
