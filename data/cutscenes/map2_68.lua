-- A swordsman, player_self_0, fights m_36 and brings it down.
return {
  duration = 31,
  cast = {
    {
      model = "player_2_1",
      name = "player_self_0",
      actions = {{clip = "cs_fight", from = 0, length = 1.1, loop = true}},
    },
    {
      model = "m_36",
      folder = "CS_Prefab",
      actions = {
        {clip = "idle", from = 0, length = 1, loop = true},
        {clip = "dead", from = 7.5, length = 2.5},
      },
    },
  },
  shots = {
    {from = 0, move = "still", angle = 60, keys = 1},
    {from = 4.5, move = "still", on = "player_2_1", angle = 25},
    {
      from = 5.2,
      move = "shake",
      on = "m_36",
      angle = 20,
      shakes = {{from = 5.2, length = 0.5, power = 0.2, pattern = "Random"}},
    },
    {
      from = 8,
      move = "shake",
      on = "player_2_1",
      angle = -20,
      shakes = {{from = 7.96, length = 0.3, power = 0.3, at = "USShakeCamera (2)"}},
    },
    {from = 17.11, move = "still", on = "m_36", angle = -40},
    {from = 22, move = "still", on = "player_2_1", angle = 25},
    {from = 26.5, move = "still", on = "m_36", angle = 40},
    {from = 31, move = "still", on = "m_36"},
  },
  fades = {
    {
      from = 0,
      length = 1,
      shape = "in",
      curve = {{-0.07, 1, 0}, {1, 0, 0}},
      at = "Root",
    },
    {
      from = 15.4,
      length = 1.2,
      shape = "dip",
      curve = {{0, 0, 0}, {0.6, 0.95, 0}, {1.2, 0, 0}},
      at = "Root",
    },
  },
  effects = {
    {
      asset = "cutscene/map_2@cs_id_68",
      from = 0,
      length = 8,
      position = {0.01, 0, -1.5},
      turn = {90, 0, 0},
    },
    {
      asset = "cutscene/map_2@cs_id_68_1",
      from = 5.2,
      length = 3,
      position = {1.27, 0, -0.8},
      turn = {6.04, -119, -1.05},
    },
    {
      asset = "cutscene/map_2@cs_id_68_2",
      from = 7,
      length = 2.5,
      position = {1.36, 0, 0.63},
      turn = {0, 79, 0},
    },
  },
}
