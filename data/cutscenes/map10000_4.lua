-- The player comes to speak with n_192.
return {
  duration = 14,
  cast = {{model = "n_192"}, {model = "player_2_1", self = true, arrives = 2}},
  shots = {
    {from = 0.04, move = "still", angle = 120, keys = 2},
    {from = 9.5, move = "still", on = "player_2_1", angle = -40},
    {from = 4.5, move = "still", on = "n_192", angle = -40},
  },
  fades = {
    {
      from = 13.79,
      length = 1.5,
      shape = "out",
      curve = {{0, 0.01, 0}, {1.5, 1.08, 0}},
      at = "M",
    },
    {
      from = 0,
      length = 1.5,
      shape = "in",
      curve = {{-0.07, 1, 0}, {1.5, -0.06, 0}},
      at = "M",
    },
  },
  box = {from = 0, length = 15.3},
  lines = {
    {subtitle = 231, from = 0.9, length = 5.2, self = true},
    {subtitle = 234, from = 6.4, length = 5.8},
  },
  sounds = {{asset = "map1", from = 0, length = 122.59}},
}
