-- The player fights m_36 and brings it down.
return {
  duration = 18,
  cast = {
    {
      model = "player_1_1",
      self = true,
      actions = {
        {clip = "idle", from = 0, length = 1.2, loop = true},
      },
    },
    {model = "m_36", actions = {{clip = "idle", from = 0, length = 1, loop = true}}},
  },
  shots = {
    {from = 0, move = "still", angle = -70, keys = 1, aspect = 0},
    {from = 4.5, move = "still", on = "player_1_1", angle = 40},
    {from = 9, move = "still", on = "m_36", angle = -40},
    {from = 13.5, move = "still", on = "player_1_1", angle = -25},
  },
  fades = {
    {from = 7.98, length = 2, shape = "dip", at = "Effect"},
    {
      from = 17.66,
      length = 1,
      shape = "out",
      curve = {{0, -0.03, 0}, {1, 1, 0}},
      at = "Effect",
    },
  },
  effects = {
    {
      asset = "cutscene/map_50008@cs_id_1",
      from = 0,
      length = 20,
      position = {-0.41, 0, -1.44},
      turn = {90, 0, 0},
    },
    {
      asset = "cutscene/map_50008@cs_id_2",
      from = 4.5,
      length = 2,
      slot = "UnDefined",
      position = {0.99, 0, -1.13},
      turn = {0, -13.5, 0},
    },
    {
      asset = "cutscene/map_50008@cs_id_3",
      from = 7,
      length = 3,
      position = {1.48, 0, 0.22},
      turn = {0, 79, 0},
    },
  },
}
