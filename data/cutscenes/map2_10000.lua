-- A monster, m_207, makes its entrance.
return {
  duration = 16,
  music = "battle_boss2",
  cast = {
    {model = "m_207", actions = {{clip = "spawn", from = 1}, {clip = "baseattack", from = 9.5}}},
  },
  shots = {
    {from = 0, move = "crane", angle = -70},
    {from = 4, move = "shake", on = "m_207", angle = -25},
    {from = 8, move = "still", on = "m_207", angle = -25},
    {from = 12, move = "arc", on = "m_207", angle = 40},
  },
  effects = {{asset = "cutscene/map_2@cs_id_10000", from = 1, on = "m_207"}},
  sounds = {{asset = "sc1_4", from = 1}},
}
