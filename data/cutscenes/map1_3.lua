-- The player fights m_123 and brings it down. A camera rig films it.
return {
  duration = 13,
  cast = {
    {
      model = "player_2_1",
      self = true,
      actions = {{clip = "cs_fight", from = 0, length = 1.1, loop = true}},
    },
    {model = "m_123", actions = {{clip = "cs_roar", from = 7.5, length = 0.03}}},
  },
  shots = {
    {
      from = 0,
      move = "rig",
      angle = 60,
      model = "cam_map1_3",
      turn = {0, 270, 30.57},
      clip = "cam_map1_duel",
      clip_length = 3.9,
    },
    {from = 4.5, move = "still", on = "player_2_1", angle = 40},
    {from = 8.5, move = "still", on = "m_123", angle = 40},
  },
  fades = {
    {
      from = 0,
      length = 1.5,
      shape = "in",
      curve = {{0.02, 0.99, 0}, {1.5, -0.01, 0}},
      at = "FX",
    },
    {
      from = 12.45,
      length = 1,
      shape = "out",
      curve = {{0, 0, 0}, {1, 1.18, 0}},
      at = "FX",
    },
  },
  effects = {
    {
      asset = "cutscene/map_1@cs_id_3",
      from = 5,
      length = 3,
      position = {-1.5, 0, -0.01},
      turn = {0, 5, 0},
    },
    {
      asset = "cutscene/map_1@cs_id_3_1",
      from = 9,
      length = 4.5,
      position = {-0.8, 0, -1.27},
      turn = {0, 153, 0},
    },
  },
}
