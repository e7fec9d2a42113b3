-- The player fights m_64 and brings it down.
return {
  duration = 12.3,
  music = "battle_arena",
  cast = {
    {model = "player_2_1", self = true, actions = {{clip = "cs_fight", from = 5}}},
    {model = "m_64", arrives = 2, actions = {{clip = "dead", from = 8.5, hold = true}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 90},
    {from = 4, move = "shake", on = "player_2_1", angle = 40},
    {from = 8, move = "track", on = "m_64", angle = 40},
  },
  effects = {
    {asset = "cutscene/map_103@cs_id_13", from = 5, length = 2,
     on = "player_2_1", slot = "RightHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 5},
    {asset = "ID9_2", from = 8.5},
  },
}
