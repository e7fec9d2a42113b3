-- The player fights m_207 and brings it down.
return {
  duration = 14.7,
  music = "battle_arena",
  cast = {
    {model = "player_2_1", self = true, actions = {{clip = "cs_fight", from = 6}}},
    {model = "m_207", arrives = 2, actions = {{clip = "dead", from = 10.5, hold = true}}},
  },
  shots = {
    {from = 0, move = "crane", angle = -70},
    {from = 5, move = "arc", on = "player_2_1", angle = 40},
    {from = 10, move = "track", on = "m_207", angle = 25},
  },
  effects = {
    {asset = "cutscene/map_4@cs_id_12", from = 6, length = 2,
     on = "player_2_1", slot = "RightHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 6},
    {asset = "ID9_2", from = 10.5},
  },
}
