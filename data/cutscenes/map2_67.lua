-- The player comes to speak with n_105.
return {
  duration = 30.5,
  cast = {
    {
      model = "n_105",
      actions = {{clip = "cs_idle", from = 1.2, length = 1.33, loop = true}},
    },
    {
      model = "player_1_1",
      self = true,
      actions = {{clip = "cs_look", from = 1.2, length = 1.5, loop = true}},
    },
  },
  shots = {
    {from = 0, move = "arc", angle = 90, marker = "track", aspect = 1.94},
    {from = 4.5, move = "still", on = "n_105", angle = 40},
    {from = 8.5, move = "still", on = "player_1_1", angle = -40},
    {from = 13, move = "still", on = "n_105", angle = -40},
    {from = 17.5, move = "still", on = "player_1_1", angle = 25},
    {from = 22, move = "still", on = "n_105", angle = -25},
    {from = 26, move = "still", on = "player_1_1", angle = 25},
  },
  fades = {
    {
      from = 0,
      length = 0.7,
      shape = "in",
      curve = {{0, 1.02, 0}, {0.7, 0, 0}},
      at = "[Folder]",
    },
    {
      from = 12.48,
      length = 3,
      shape = "dip",
      curve = {{0, 0, 0}, {1.5, 0.9, 0}, {3, 0, 0}},
      at = "[Folder]",
    },
    {
      from = 27.25,
      length = 2,
      shape = "out",
      curve = {{0, 0, 0}, {2, 1.18, 0}},
      at = "[Folder]",
    },
  },
  sounds = {{asset = "map2", from = 0, length = 29.5}},
  leftovers = {{kind = "events", at = "Event"}},
  sources = {{at = "PosFixer", along = 0.5}},
}
