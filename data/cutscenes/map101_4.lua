-- The player comes to speak with n_192.
return {
  duration = 13,
  cast = {
    {model = "n_192", keys = {0, 0.17, 3}, walk = {0, 0, 0}},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "still", angle = -70, keys = 1},
    {from = 4.5, move = "push", on = "n_192", angle = -25},
    {from = 8.5, move = "still", on = "player_2_1", angle = -25},
  },
  fades = {
    {
      from = 11.17,
      length = 2,
      shape = "out",
      curve = {{0, -0.07, 0}, {2, 1.03, 0}},
      at = "UI",
    },
    {
      from = 0,
      length = 1,
      shape = "in",
      curve = {{-0.01, 1, 0}, {0.5, 0.59, -1}, {1, 0, 0}},
      at = "UI",
    },
  },
  box = {from = 0, length = 14.1},
  lines = {
    {subtitle = 252, from = 2, length = 5.5},
    {subtitle = 254, from = 9.46, length = 3.5, at = "M", track = "lines"},
  },
  sounds = {{asset = "map101", from = 0, length = 84.2}},
}
