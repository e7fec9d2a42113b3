-- The player fights m_207 and brings it down. A camera rig films it.
return {
  duration = 10,
  music = "battle_arena",
  cast = {
    {model = "player_1_1", self = true, actions = {{clip = "cs_fight", from = 4}}},
    {model = "m_207", arrives = 2, actions = {{clip = "dead", from = 7, hold = true}}},
  },
  shots = {{from = 0, move = "rig", model = "cam_map2010_1", clip = "cam_map2010_fight"}},
  effects = {
    {asset = "cutscene/map_2010@cs_id_1", from = 4, length = 2,
     on = "player_1_1", slot = "RightHand"},
  },
  sounds = {
    {asset = "ID9_1", from = 4},
    {asset = "ID9_2", from = 7},
  },
}
