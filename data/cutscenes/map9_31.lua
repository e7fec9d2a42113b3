-- The player fights m_207 and brings it down.
return {
  name = "Sequence_map9_31.xml",
  duration = 21.5,
  music = "battle_arena",
  cast = {
    {model = "player_2_1", self = true, actions = {{clip = "cs_fight", from = 8.5}}},
    {model = "m_207", arrives = 2, actions = {{clip = "dead", from = 15, hold = true}}},
  },
  shots = {
    {from = 0, move = "crane", angle = 120},
    {from = 4.5, move = "shake", on = "player_2_1", angle = -40},
    {from = 8.5, move = "push", on = "m_207", angle = -25},
    {from = 13, move = "shake", on = "player_2_1", angle = -40},
    {from = 17, move = "push", on = "m_207", angle = -25},
  },
  effects = {
    {asset = "cutscene/map_9@cs_id_31", from = 8.5, length = 2,
     on = "player_2_1", slot = "LeftHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 8.5},
    {asset = "ID9_2", from = 15},
  },
}
