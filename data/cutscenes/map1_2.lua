-- The player fights m_64 and brings it down.
return {
  duration = 25,
  cast = {
    {
      model = "player_1_1",
      self = true,
      actions = {{clip = "cs_idle", from = 0, length = 1.4, loop = true}},
      keys = {6.79},
    },
    {model = "m_64", actions = {{clip = "cs_lying down", from = 7.5, length = 3}}},
  },
  shots = {
    {from = 0, move = "still", angle = 120, keys = 1},
    {from = 0.9, move = "still", on = "player_1_1", angle = -40},
    {
      from = 1.48,
      move = "shake",
      on = "m_64",
      angle = 30,
      shakes = {{from = 1.48, length = 3}},
    },
    {from = 12.5, move = "still", on = "player_1_1", angle = 40},
    {from = 16.5, move = "still", on = "m_64", angle = -40},
    {from = 21, move = "still", on = "player_1_1", angle = 25},
  },
  fades = {
    {
      from = 11.55,
      length = 1.8,
      shape = "dip",
      curve = {{0, 0, 0}, {0.6, 0.62, 0}, {1.2, 0.62, -0.52}, {1.8, 0, 0}},
      at = "[Folder]",
    },
    {
      from = 24.59,
      length = 1,
      shape = "out",
      curve = {{0, -0.01, 0}, {1, 1, 0}},
      at = "[Folder]",
    },
  },
  box = {from = 0, length = 44.44},
  lines = {{subtitle = 267, from = 3.1}},
  effects = {
    {
      asset = "cutscene/map_1@cs_id_2",
      from = 1.48,
      length = 2,
      on = "player_1_1",
      slot = "LeftHand",
    },
    {
      asset = "cutscene/map_1@cs_id_2_a",
      from = 0,
      length = 27,
      position = {-1.48, 0, 0.21},
      turn = {90, 0, 0},
      track = "fx",
    },
    {
      asset = "cutscene/map_1@cs_id_2_b",
      from = 4.4,
      length = 1,
      position = {-0.98, 0, -1.14},
      turn = {-60, 60, 0},
      track = "fx",
    },
    {
      asset = "cutscene/map_1@cs_id_2_c",
      from = 9.15,
      length = 3,
      position = {0.43, 0, -1.44},
      turn = {0, 158.55, 0},
      track = "fx",
    },
  },
  leftovers = {{kind = "events", at = "M"}},
}
