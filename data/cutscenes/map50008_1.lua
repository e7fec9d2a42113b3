-- The player fights m_36 and brings it down.
return {
  duration = 18,
  music = "battle_arena",
  cast = {
    {model = "player_1_1", self = true, actions = {{clip = "cs_fight", from = 7}}},
    {model = "m_36", arrives = 2, actions = {{clip = "dead", from = 12.5, hold = true}}},
  },
  shots = {
    {from = 0, move = "crane", angle = -70},
    {from = 4.5, move = "shake", on = "player_1_1", angle = 40},
    {from = 9, move = "track", on = "m_36", angle = -40},
    {from = 13.5, move = "shake", on = "player_1_1", angle = -25},
  },
  effects = {
    {asset = "cutscene/map_50008@cs_id_1", from = 7, length = 2,
     on = "player_1_1", slot = "RightHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 7},
    {asset = "ID9_2", from = 12.5},
  },
}
