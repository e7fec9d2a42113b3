-- The player comes to speak with n_192. One of three built alike: map10001_5 to map10001_7.
return {
  duration = 13,
  cast = {{model = "n_192", keys = {0}}, {model = "player_2_1", self = true, arrives = 2}},
  shots = {
    {from = 0.04, move = "push", angle = 140},
    {from = 4.5, move = "still", on = "n_192", angle = 60},
    {from = 8.5, move = "still", on = "player_2_1", angle = -20},
  },
  fades = {
    {
      from = 11.95,
      length = 0.7,
      shape = "out",
      curve = {{0, 0, 1.17}, {0.35, 0.41, 1.5}, {0.7, 1.05, 0}},
      at = "FX",
    },
    {
      from = 0,
      length = 2,
      shape = "in",
      curve = {{-0.03, 1.04, 0}, {2, 0, 0}},
      at = "FX",
    },
  },
  box = {from = 0, length = 14.2},
  lines = {{subtitle = 242, from = 1.1, length = 5}, {subtitle = 244, from = 7, length = 5.8}},
}
