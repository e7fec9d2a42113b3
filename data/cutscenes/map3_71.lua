-- The player comes to speak with n_101.
return {
  duration = 30,
  cast = {
    {
      model = "n_101",
      actions = {{clip = "cs_idle", from = 1.2, length = 1.33, loop = true}},
    },
    {
      model = "player_1_1",
      self = true,
      actions = {{clip = "cs_look", from = 1.2, length = 1.5, loop = true}},
    },
  },
  shots = {
    {from = 0, move = "crane", angle = 120, marker = "arc", aspect = 0.88},
    {from = 4.5, move = "still", on = "n_101", angle = 25},
    {from = 8.5, move = "still", on = "player_1_1", angle = -25},
    {from = 13, move = "still", on = "n_101", angle = 40},
    {from = 17, move = "still", on = "player_1_1", angle = -40},
    {from = 21.5, move = "still", on = "n_101", angle = 25},
    {from = 25.5, move = "still", on = "player_1_1", angle = 40},
  },
  fades = {
    {
      from = 0,
      length = 2,
      shape = "in",
      curve = {{-0.05, 1.04, 0}, {1, 0.59, 0}, {2, -0.08, 0}},
      at = "Events",
    },
    {
      from = 15.03,
      length = 1.8,
      shape = "dip",
      curve = {{0, 0, 0}, {0.9, 0.7, 0}, {1.8, -0.13, 0}},
      at = "Events",
    },
    {
      from = 29.86,
      length = 1.5,
      shape = "out",
      curve = {{0, 0, 0}, {0.75, 0.41, 0}, {1.5, 1.18, 0}},
      at = "Events",
    },
  },
  sounds = {{asset = "map3", from = 0, length = 30}},
  sources = {{at = "PosFixer", along = 0.2}},
}
