-- The player fights m_36 and brings it down.
return {
  duration = 15.5,
  music = "battle_arena",
  cast = {
    {model = "player_2_1", self = true, actions = {{clip = "cs_fight", from = 6}}},
    {model = "m_36", arrives = 2, actions = {{clip = "dead", from = 11, hold = true}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 5, move = "push", on = "player_2_1", angle = 40},
    {from = 10.5, move = "shake", on = "m_36", angle = 25},
  },
  effects = {
    {asset = "cutscene/map_2@cs_id_69", from = 6, length = 2,
     on = "player_2_1", slot = "LeftHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 6},
    {asset = "ID9_2", from = 11},
  },
}
