-- The player comes to speak with n_192.
return {
  duration = 42,
  presets = {{name = "수문장", type = "Npc", body = 192}},
  cast = {{model = "n_192"}, {model = "player_1_1", self = true}},
  shots = {
    {from = 0, move = "still", angle = 60, keys = 1, fov = 45, aspect = 0},
    {from = 5, move = "still", on = "n_192", angle = 25},
    {from = 10.5, move = "still", on = "player_1_1", angle = 25},
    {from = 16, move = "still", on = "n_192", angle = -40},
    {from = 21, move = "still", on = "player_1_1", angle = 40},
    {from = 26, move = "still", on = "n_192", angle = 40},
    {from = 31.5, move = "still", on = "player_1_1", angle = -25},
    {from = 37, move = "still", on = "n_192", angle = 40},
  },
  fades = {
    {
      from = 0,
      length = 1,
      shape = "in",
      curve = {{0, 1.06, 0}, {1, 0, 0}},
      at = "USCamera",
    },
    {
      from = 20.33,
      length = 0.97,
      shape = "dip",
      curve = {{0, 0, 0}, {0.32, 0.8, 0}, {0.65, 0.8, -1.29}, {0.97, -0.04, 0}},
      at = "USCamera",
    },
  },
  box = {from = 0, length = 42},
  leftovers = {{kind = "events", at = "Event"}},
}
