-- The player fights m_207 and brings it down.
return {
  duration = 53,
  music = "battle_arena",
  cast = {
    {model = "player_1_1", self = true, actions = {{clip = "cs_fight", from = 21}}},
    {model = "m_207", arrives = 2, actions = {{clip = "dead", from = 37, hold = true}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 90},
    {from = 6.5, move = "track", on = "player_1_1", angle = -25},
    {from = 13, move = "arc", on = "m_207", angle = -25},
    {from = 20, move = "push", on = "player_1_1", angle = 40},
    {from = 26.5, move = "arc", on = "m_207", angle = -25},
    {from = 33, move = "track", on = "player_1_1", angle = -25},
    {from = 40, move = "arc", on = "m_207", angle = -25},
    {from = 46.5, move = "shake", on = "player_1_1", angle = -40},
  },
  effects = {
    {asset = "cutscene/map_4@cs_id_75", from = 21, length = 2,
     on = "player_1_1", slot = "LeftHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 21},
    {asset = "ID9_2", from = 37},
  },
  dips = {26.5},
}
