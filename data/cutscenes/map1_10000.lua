-- The player fights m_123 and brings it down.
return {
  duration = 11,
  music = "battle_arena",
  cast = {
    {model = "player_2_1", self = true, actions = {{clip = "cs_fight", from = 4.5}}},
    {model = "m_123", arrives = 2, actions = {{clip = "dead", from = 7.5, hold = true}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 90},
    {from = 5.5, move = "shake", on = "player_2_1", angle = -25},
  },
  effects = {
    {asset = "cutscene/map_1@cs_id_10000", from = 4.5, length = 2,
     on = "player_2_1", slot = "LeftHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 4.5},
    {asset = "ID9_2", from = 7.5},
  },
}
