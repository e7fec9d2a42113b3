-- The player fights m_64 and brings it down.
return {
  duration = 25,
  music = "battle_arena",
  cast = {
    {model = "player_1_1", self = true, actions = {{clip = "cs_fight", from = 10}}},
    {model = "m_64", arrives = 2, actions = {{clip = "dead", from = 17.5, hold = true}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 120},
    {from = 4, move = "arc", on = "player_1_1", angle = -40},
    {from = 8.5, move = "shake", on = "m_64", angle = 25},
    {from = 12.5, move = "push", on = "player_1_1", angle = 40},
    {from = 16.5, move = "shake", on = "m_64", angle = -40},
    {from = 21, move = "arc", on = "player_1_1", angle = 25},
  },
  effects = {
    {asset = "cutscene/map_1@cs_id_2", from = 10, length = 2,
     on = "player_1_1", slot = "LeftHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 10},
    {asset = "ID9_2", from = 17.5},
  },
  dips = {12.5},
}
