-- The player comes to speak with n_192. One of three built alike: map10001_5 to map10001_7.
return {
  duration = 13,
  cast = {
    {model = "n_192", keys = {0}, mark = {0, 0, 0}, facing = 0},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0.03, move = "still", angle = 120, keys = 1},
    {from = 4.5, move = "still", on = "n_192", angle = 40},
    {from = 8.5, move = "still", on = "player_2_1", angle = -40},
  },
  fades = {
    {
      from = 11.3,
      length = 2,
      shape = "out",
      curve = {{0, 0, 0}, {2, 1.05, 0}},
      at = "FX",
    },
    {
      from = 0,
      length = 1.5,
      shape = "in",
      curve = {{-0.01, 1, 0}, {1.5, -0.02, 0}},
      at = "FX",
    },
  },
  box = {from = 0, length = 14.2},
  lines = {{subtitle = 236, from = 1, length = 5}, {subtitle = 239, from = 6.9, length = 5.8}},
}
