-- The player fights m_64 and brings it down.
return {
  duration = 13,
  music = "battle_arena",
  cast = {
    {model = "player_1_1", self = true, actions = {{clip = "cs_fight", from = 5}}},
    {model = "m_64", arrives = 2, actions = {{clip = "dead", from = 9, hold = true}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 4.5, move = "track", on = "player_1_1", angle = 40},
    {from = 8.5, move = "shake", on = "m_64", angle = 25},
  },
  effects = {
    {asset = "cutscene/map_2@cs_id_10003", from = 5, length = 2,
     on = "player_1_1", slot = "RightHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 5},
    {asset = "ID9_2", from = 9},
  },
}
