-- The player comes to speak with n_4.
return {
  duration = 11,
  cast = {{model = "n_4"}, {model = "player_1_1", self = true}},
  shots = {
    {from = 0, move = "still", angle = 90, keys = 1},
    {from = 5.5, move = "still", on = "n_4", angle = -25},
  },
  fades = {
    {
      from = 0,
      length = 1.5,
      shape = "in",
      curve = {{0.03, 1.04, 0}, {1.5, -0.04, 0}},
      at = "vfx",
    },
    {
      from = 10.87,
      length = 1,
      shape = "out",
      curve = {{0, 0, 0}, {1, 1.05, 0}},
      at = "vfx",
    },
  },
  leftovers = {{kind = "keys", at = "n_4"}},
}
