-- The player fights m_207 and brings it down. A camera rig films it.
return {
  duration = 10,
  cast = {
    {
      model = "player_1_1",
      self = true,
      actions = {{clip = "cs_idle", from = 0, length = 1.4, loop = true}},
    },
    {model = "m_207", actions = {{clip = "cs_hurt", from = 7.5, length = 3}}},
  },
  shots = {
    {
      from = 0,
      move = "rig",
      model = "cam_map2010_1",
      clip = "cam_map2010_fight",
      clip_length = 8.8,
    },
  },
  fades = {
    {
      from = 0,
      length = 1.5,
      shape = "in",
      curve = {
        {-0.07, 1.06, 0},
        {0.38, 0.84, -0.63},
        {0.75, 0.59, -0.71},
        {1.13, 0.31, -0.8},
        {1.5, -0.01, 0},
      },
      at = "UI",
    },
    {
      from = 8.35,
      length = 1,
      shape = "out",
      curve = {{0, 0, 0}, {0.5, 0.41, 1}, {1, 1, 0}},
      at = "UI",
    },
  },
  effects = {
    {
      asset = "cutscene/map_2010@cs_id_1",
      from = 4,
      length = 2,
      on = "player_1_1",
      slot = "RightHand",
    },
    {
      asset = "cutscene/map_2010@cs_id_2",
      from = 0,
      length = 10.5,
      position = {0.81, 0, 1.26},
      turn = {90, 0, 0},
    },
    {
      asset = "cutscene/map_2010@cs_id_3",
      from = 7,
      length = 3,
      position = {-0.62, 0, 1.36},
      turn = {0, 79, 0},
    },
  },
  sounds = {
    {asset = "battle_arena", from = 0, length = 90},
    {asset = "ID9_1", from = 4, length = 1, track = "hits"},
    {asset = "ID9_2", from = 6.81, length = 1.2, track = "hits"},
    {asset = "sc1_1", from = 0, length = 5.9},
    {asset = "sc1_4", from = 2.5, length = 0.8},
    {asset = "sc1_5", from = 5, length = 1.5, track = "hits"},
  },
}
