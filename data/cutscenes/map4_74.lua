-- The player comes to speak with n_101.
return {
  duration = 60,
  cast = {
    {
      model = "n_101",
      actions = {{clip = "idle", from = 1.2, length = 1.33, loop = true}},
    },
    {
      model = "player_2_1",
      self = true,
      actions = {{clip = "idle", from = 0, length = 1.07, loop = true}},
    },
  },
  shots = {
    {from = 0, move = "crane", angle = 0, marker = "still", keys = 1, fov = 45},
    {from = 4.3, move = "still", on = "n_101", angle = 25},
    {from = 8.6, move = "still", on = "player_2_1", angle = -25},
    {from = 12.9, move = "still", angle = 0},
    {from = 17.2, move = "still", on = "n_101", angle = 25},
    {from = 21.5, move = "still", on = "player_2_1", angle = -25},
    {from = 25.8, move = "still", angle = 0},
    {from = 30.1, move = "still", on = "n_101", angle = 25},
    {from = 34.4, move = "still", on = "player_2_1", angle = -25},
    {from = 38.7, move = "still", angle = 0},
    {from = 43, move = "still", on = "n_101", angle = 25},
    {from = 47.3, move = "still", on = "player_2_1", angle = -25},
    {from = 51.6, move = "still", angle = 0},
    {from = 55.9, move = "still", on = "n_101", angle = 25},
  },
  fades = {
    {
      from = 0,
      length = 0.7,
      shape = "in",
      curve = {{0, 1, 0}, {0.7, -0.04, 0}},
      at = "UI",
    },
  },
  box = {from = 0, length = 20.5},
  lines = {
    {subtitle = 198, from = 0.07, length = 5},
    {subtitle = 201, from = 5.5, length = 6},
    {subtitle = 203, from = 12, length = 6.5},
    {subtitle = 206, from = 19.49, length = 1, at = "UI", track = "fades"},
  },
  leftovers = {{kind = "events", at = "Event"}},
}
