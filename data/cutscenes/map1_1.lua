-- The player comes to speak with n_105.
return {
  duration = 48,
  skipped_index = 5,
  cast = {
    {
      model = "n_105",
      actions = {{clip = "idle", from = 1.2, length = 1.67, loop = true}},
    },
    {
      model = "player_2_1",
      self = true,
      actions = {
        {clip = "cs_idle", from = 19.12, length = 1.4, loop = true},
        {clip = "cs_look", from = 47.86, length = 1.5, loop = true},
      },
    },
  },
  shots = {
    {from = 0, move = "crane", angle = 120, marker = "track", fov = 45, mask = -30709761},
    {from = 16.97, move = "still", on = "n_105", angle = -40},
    {from = 18, move = "still", on = "n_105", angle = 40},
    {from = 19, move = "still", on = "player_2_1", angle = 25},
    {from = 24, move = "still", on = "player_2_1", angle = 25},
    {from = 30, move = "still", on = "n_105", angle = 25},
    {from = 36, move = "still", on = "player_2_1", angle = -25},
    {from = 42, move = "still", on = "n_105", angle = 25},
  },
  fades = {
    {
      from = 19.82,
      length = 2,
      shape = "dip",
      curve = {{0, 0, 0}, {1, 1.01, 0}, {2, 0, 0}},
      at = "vfx",
    },
    {
      from = 0,
      length = 1,
      shape = "in",
      curve = {{-0.03, 1, 0}, {1, 0, 0}},
      at = "vfx",
    },
  },
  box = {from = 0, length = 17.3},
  lines = {
    {subtitle = 180, from = 0.5, length = 4},
    {subtitle = 190, from = 4.7, length = 5.2},
    {subtitle = 193, from = 10.5, length = 3.3, self = true},
    {subtitle = 195, from = 14.2, length = 4.6},
  },
  sounds = {{asset = "map1", from = 0, length = 48}},
  sources = {{at = "PosFixer", along = 0.3}},
}
