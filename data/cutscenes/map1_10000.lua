-- The player fights m_123 and brings it down. A camera rig films it.
return {
  duration = 11,
  cast = {
    {
      model = "player_2_1",
      self = true,
      actions = {{clip = "cs_idle", from = 0, length = 1.4, loop = true}},
    },
    {model = "m_123", actions = {{clip = "staydown", from = 7.5, length = 4}}},
  },
  shots = {
    {
      from = 0,
      move = "rig",
      angle = 90,
      model = "cam_map1_2",
      clip = "cam_map1_charge",
      clip_length = 1.41,
    },
    {from = 5.5, move = "still", on = "player_2_1", angle = -25},
  },
  fades = {
    {
      from = 8.45,
      length = 0.7,
      shape = "out",
      curve = {{0, -0.05, 0}, {0.7, 1, 0}},
      at = "M",
    },
    {
      from = 4.23,
      length = 1.5,
      shape = "dip",
      curve = {
        {0, -0.02, 0},
        {0.25, 0.54, 1.92},
        {0.5, 0.94, 1.08},
        {0.75, 1.08, 0},
        {1, 0.94, -1.08},
        {1.25, 0.54, -1.88},
        {1.5, 0, 0},
      },
      colour = {0.66, 0.8, 0.93, 1},
      at = "M",
    },
    {
      from = 0,
      length = 1.5,
      shape = "in",
      curve = {{0.01, 1, 0}, {1.5, 0, 0}},
      at = "M",
    },
  },
  effects = {
    {
      asset = "cutscene/map_1@cs_id_10000",
      from = 0.5,
      length = 14,
      position = {0.61, 0, 1.37},
      turn = {0, -161.5, 0},
    },
    {
      asset = "cutscene/map_1@cs_id_10000_1",
      from = 4.5,
      length = 3,
      position = {-0.82, 0, 1.25},
      turn = {0, -13.5, 0},
    },
  },
}
