-- The player fights m_207 and brings it down. A camera rig films it.
return {
  duration = 14.7,
  cast = {
    {
      model = "player_2_1",
      self = true,
      actions = {{clip = "cs_idle", from = 0, length = 1.4, loop = true}},
    },
    {model = "m_207", actions = {{clip = "idle", from = 0, length = 1, loop = true}}},
  },
  shots = {
    {
      from = 0,
      move = "rig",
      angle = -70,
      model = "cam_map4_1",
      clip = "cam_map4_clash",
      clip_length = 3.5,
    },
    {from = 5, move = "still", on = "player_2_1", angle = 40},
    {from = 10, move = "still", on = "m_207", angle = 25},
  },
  fades = {
    {
      from = 0,
      length = 1.5,
      shape = "in",
      curve = {{-0.05, 1, 0}, {1.5, 0, 0}},
      at = "Main",
    },
    {
      from = 12.4,
      length = 1.5,
      shape = "out",
      curve = {{0, 0, 0}, {1.5, 1.05, 0}},
      at = "Main",
    },
  },
  effects = {
    {
      asset = "cutscene/map_4@cs_id_12",
      from = 6,
      length = 3,
      position = {0.64, 0, -1.36},
      turn = {0, 42, 0},
    },
    {
      asset = "cutscene/map_4@cs_id_12_1",
      from = 8,
      length = 2,
      position = {1.49, 0, -0.2},
      turn = {0, 116, 0},
    },
  },
  leftovers = {{kind = "clips", at = "player_2_1"}},
}
