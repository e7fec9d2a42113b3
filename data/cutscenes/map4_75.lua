-- The player fights m_207 and brings it down.
return {
  duration = 53,
  cast = {
    {
      model = "player_1_1",
      self = true,
      actions = {
        {clip = "idle", from = 0, length = 1.2, loop = true},
        {clip = "idle", from = 2.2, length = 1.2, loop = true},
      },
    },
    {model = "m_207", actions = {{clip = "idle", from = 0, length = 1, loop = true}}},
  },
  shots = {
    {from = 0, move = "push", angle = 90},
    {
      from = 8.13,
      move = "shake",
      on = "player_1_1",
      angle = -30,
      shakes = {{from = 8.17, length = 1, at = "Canvas", track = "fades"}},
    },
    {from = 13, move = "still", on = "m_207", angle = -25},
    {from = 20, move = "still", on = "player_1_1", angle = 40},
    {from = 26.5, move = "still", on = "m_207", angle = -25},
    {from = 33, move = "still", on = "player_1_1", angle = -25},
    {from = 40, move = "still", on = "m_207", angle = -25},
    {from = 46.5, move = "still", on = "player_1_1", angle = -40},
  },
  fades = {
    {
      from = 0,
      length = 1,
      shape = "in",
      curve = {{0.03, 1, 0}, {1, 0, 0}},
      at = "Canvas",
    },
    {
      from = 19.32,
      length = 3,
      shape = "dip",
      curve = {{0, 0, 0}, {1.5, 0.9, 0}, {3, -0.13, 0}},
      at = "Canvas",
    },
  },
  effects = {
    {
      asset = "cutscene/map_4@cs_id_75",
      from = 0,
      length = 12,
      position = {1.13, 0, 0.99},
      turn = {90, 0, 0},
    },
    {
      asset = "cutscene/map_4@cs_id_75_1",
      from = 3,
      length = 4,
      scale = 3,
      position = {-0.22, 0, 1.48},
      turn = {0, -69, 0},
      track = "fx",
    },
    {
      asset = "cutscene/map_4@cs_id_75_2",
      from = 6,
      length = 4,
      scale = 3,
      position = {-1.37, 0, 0.62},
      turn = {0, 42, 0},
      track = "fx",
    },
    {
      asset = "cutscene/map_4@cs_id_75_3",
      from = 8.2,
      length = 2,
      slot = "UnDefined",
      position = {-1.26, 0, -0.82},
      turn = {0, 123.4, 0},
      track = "fx",
    },
  },
}
