-- The player fights m_36 and brings it down.
return {
  duration = 31,
  music = "battle_arena",
  cast = {
    {model = "player_2_1", self = true, actions = {{clip = "cs_fight", from = 12.5}}},
    {model = "m_36", arrives = 2, actions = {{clip = "dead", from = 21.5, hold = true}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 4.5, move = "arc", on = "player_2_1", angle = 25},
    {from = 9, move = "track", on = "m_36", angle = 40},
    {from = 13.5, move = "push", on = "player_2_1", angle = -40},
    {from = 17.5, move = "track", on = "m_36", angle = -40},
    {from = 22, move = "shake", on = "player_2_1", angle = 25},
    {from = 26.5, move = "track", on = "m_36", angle = 40},
  },
  effects = {
    {asset = "cutscene/map_2@cs_id_68", from = 12.5, length = 2,
     on = "player_2_1", slot = "RightHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 12.5},
    {asset = "ID9_2", from = 21.5},
  },
  dips = {13.5},
}
