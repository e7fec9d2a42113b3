-- The player fights m_207 and brings it down.
return {
  name = "Sequence_map9_31.xml",
  duration = 21.5,
  presets = {
    {name = "경비대장", type = "Npc", body = 2007},
    {name = "바위 골렘", type = "Monster", body = 564},
  },
  cast = {
    {
      model = "player_2_1",
      self = true,
      actions = {
        {clip = "idle", from = 0, length = 1.07, loop = true},
        {clip = "idle", from = 1.5, length = 1.07, loop = true},
        {clip = "cs_fight", from = 4.5, length = 2.4},
      },
      keys = {0},
    },
    {
      model = "m_207",
      actions = {{clip = "idle", from = 0, length = 1, loop = true}},
      turned = {0, -0.8, 0, 0.61},
      keys = {0},
    },
  },
  shots = {
    {from = 0, move = "still", angle = 120, keys = 1, aspect = 1.33},
    {from = 4.5, move = "still", on = "player_2_1", angle = -40},
    {from = 8.5, move = "still", on = "m_207", angle = -25},
    {from = 13, move = "still", on = "player_2_1", angle = -40},
    {from = 17, move = "still", on = "m_207", angle = -25},
  },
  fades = {
    {
      from = 8.7,
      length = 1.5,
      shape = "dip",
      curve = {{0, 0, 0}, {0.75, 0.85, 0}, {1.5, -0.06, 0}},
      at = "vfx",
    },
    {
      from = 18.6,
      length = 1.5,
      shape = "out",
      curve = {{0, -0.01, 0}, {1.5, 1, 0}},
      at = "vfx",
    },
  },
  effects = {
    {
      asset = "cutscene/map_9@cs_id_31",
      from = 0,
      length = 25,
      position = {0.21, 0, 1.49},
      turn = {90, 0, 0},
    },
    {
      asset = "cutscene/map_9@cs_id_31_1",
      from = 4.5,
      length = 3,
      position = {-1.14, 0, 0.98},
      turn = {0, -13.5, 0},
    },
    {
      asset = "cutscene/map_9@cs_id_31_2",
      from = 8.5,
      length = 3,
      position = {-1.44, 0, -0.43},
      turn = {0, 134.5, 0},
    },
  },
  leftovers = {{kind = "events", at = "M"}},
}
