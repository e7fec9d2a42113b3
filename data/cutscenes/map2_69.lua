-- The player fights m_36 and brings it down. A camera rig films it.
return {
  duration = 15.5,
  cast = {
    {
      model = "player_2_1",
      self = true,
      actions = {{clip = "cs_idle", from = 0, length = 1.4, loop = true}},
    },
    {
      model = "m_36",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "dead", from = 3.1, length = 0.52, c = -1},
        {clip = "idle_rest", from = 3.62, length = 1.2, loop = true},
        {clip = "dead", from = 7, length = 3, c = -1},
      },
    },
  },
  shots = {
    {
      from = 0,
      move = "rig",
      angle = 60,
      model = "cam_map2_1",
      clip = "cam_map2_strike",
      clip_from = 1,
      clip_length = 4,
      c = -1,
    },
    {from = 5, move = "still", on = "player_2_1", angle = 40},
    {from = 10.5, move = "still", on = "m_36", angle = 25},
  },
  fades = {
    {
      from = 6.55,
      length = 2,
      shape = "dip",
      curve = {{0, -0.05, 0}, {1, 1, 0}, {2, -0.08, 0}},
      at = "Fade",
    },
    {
      from = 14.79,
      length = 0.7,
      shape = "out",
      curve = {{0, 0, 0}, {0.7, 1.03, 0}},
      colour = {0.05, 0.1, 0.3, 1},
      at = "Fade",
    },
  },
  effects = {
    {
      asset = "cutscene/map_2@cs_id_69",
      from = 6,
      length = 3,
      position = {0.97, 0, 1.14},
      turn = {0, 42, 0},
    },
    {
      asset = "cutscene/map_2@cs_id_69_1",
      from = 9,
      length = 3,
      position = {-0.44, 0, 1.43},
      turn = {0, 153, 0},
    },
  },
  leftovers = {{kind = "clips", at = "player_2_1"}},
}
