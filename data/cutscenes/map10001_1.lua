-- The player comes to speak with n_4.
return {
  duration = 16,
  cast = {
    {model = "n_4", keys = {0}, mark = {0, 0, 0}, facing = 0},
    {model = "player_1_1", self = true},
  },
  shots = {
    {from = 0.04, move = "still", angle = 120, keys = 1, aspect = 0},
    {from = 8, move = "still", on = "player_1_1", angle = 25},
    {from = 4, move = "still", on = "n_4", angle = 25},
    {from = 12, move = "still", on = "n_4", angle = -40},
  },
  fades = {
    {
      from = 12.9,
      length = 0.8,
      shape = "out",
      curve = {{0, -0.07, 0}, {0.8, 1.18, 0}},
      at = "Fade",
    },
    {
      from = 0,
      length = 0.8,
      shape = "in",
      curve = {{-0.02, 1.02, -1.07}, {0.4, 0.59, -1.27}, {0.8, 0, 0}},
      back = true,
      at = "Fade",
    },
  },
  sounds = {{asset = "map1", from = 0, length = 122.59}},
}
