-- The player comes to speak with n_105. Cast and shots match those of map10001_2.
return {
  duration = 13.5,
  cast = {{model = "n_105"}, {model = "player_2_1", self = true, arrives = 2}},
  shots = {
    {from = 0, move = "still", angle = 120, keys = 1},
    {from = 4.5, move = "still", on = "n_105", angle = 25},
    {from = 9, move = "still", on = "player_2_1", angle = 25},
  },
  fades = {
    {
      from = 13,
      length = 2.33,
      shape = "out",
      curve = {{0, 0, 0}, {2.33, 1, 0.43}},
      colour = {0.75, 0.87, 1, 1},
    },
    {
      from = 0,
      length = 0.5,
      shape = "in",
      curve = {{-0.03, 1, 0}, {0.5, -0.04, -2.08}},
    },
  },
  box = {from = 0, length = 15.1},
  lines = {
    {subtitle = 183, from = 0.6, length = 3.8},
    {subtitle = 185, from = 4.5, length = 4},
    {subtitle = 188, from = 8.6, length = 4},
  },
}
