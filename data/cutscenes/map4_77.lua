-- The player comes to speak with n_105.
return {
  duration = 26.5,
  cast = {{model = "n_105"}, {model = "player_2_1", self = true}},
  shots = {
    {from = 0, move = "track", angle = -70, marker = "track"},
    {from = 3.03, move = "still", on = "n_105", angle = 25},
    {from = 9, move = "still", on = "player_2_1", angle = -40},
    {from = 13, move = "still", on = "n_105", angle = -25},
    {from = 17.5, move = "still", on = "player_2_1", angle = 40},
    {from = 22, move = "still", on = "n_105", angle = 25},
  },
  fades = {
    {
      from = 0,
      length = 1.5,
      shape = "in",
      curve = {{0.02, 1.02, 0}, {0.5, 0.76, -0.61}, {1, 0.41, -0.78}, {1.5, -0.02, 0}},
    },
    {
      from = 12.28,
      length = 1.2,
      shape = "dip",
      curve = {{0, 0, 0}, {0.4, 0.95, 0}, {0.8, 0.95, -1.19}, {1.2, 0, 0}},
    },
    {from = 24.25, length = 0.7, shape = "out"},
  },
  sounds = {{asset = "map107", from = 0, length = 58.33, offset = 20}},
  sources = {{at = "PosFixer", none = true}},
}
