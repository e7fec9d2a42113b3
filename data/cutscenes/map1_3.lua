-- The player fights m_123 and brings it down.
return {
  duration = 13,
  music = "battle_arena",
  cast = {
    {model = "player_2_1", self = true, actions = {{clip = "cs_fight", from = 5}}},
    {model = "m_123", arrives = 2, actions = {{clip = "dead", from = 9, hold = true}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 4.5, move = "track", on = "player_2_1", angle = 40},
    {from = 8.5, move = "arc", on = "m_123", angle = 40},
  },
  effects = {
    {asset = "cutscene/map_1@cs_id_3", from = 5, length = 2,
     on = "player_2_1", slot = "RightHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 5},
    {asset = "ID9_2", from = 9},
  },
}
