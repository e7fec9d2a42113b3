-- A monster, m_36, makes its entrance.
return {
  duration = 8.5,
  music = "battle_boss1",
  cast = {
    {model = "m_36", actions = {{clip = "spawn", from = 1}, {clip = "baseattack", from = 5}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 90},
    {from = 4, move = "shake", on = "m_36", angle = 25},
  },
  effects = {{asset = "cutscene/map_100@cs_id_2", from = 1, on = "m_36"}},
  sounds = {{asset = "sc1_3", from = 1}},
}
