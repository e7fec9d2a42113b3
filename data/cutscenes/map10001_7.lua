-- The player comes to speak with n_192. One of three built alike: map10001_5 to map10001_7.
return {
  duration = 13,
  cast = {{model = "n_192", keys = {0}}, {model = "player_2_1", self = true, arrives = 2}},
  shots = {
    {from = 0.01, move = "still", angle = 70, keys = 3},
    {from = 4.5, move = "still", on = "n_192", angle = -10},
    {from = 8.5, move = "still", on = "player_2_1", angle = -90},
  },
  fades = {
    {
      from = 11.6,
      length = 1,
      shape = "out",
      curve = {{0, 0, 0}, {1, 1.18, 0}},
      at = "FX",
    },
    {
      from = 0,
      length = 0.7,
      shape = "in",
      curve = {{0, 1, 0}, {0.35, 0.59, -1.43}, {0.7, 0, 0}},
      at = "FX",
    },
  },
  box = {from = 0, length = 14.2},
  lines = {
    {subtitle = 247, from = 0.95, length = 5},
    {subtitle = 249, from = 6.85, length = 5.8},
  },
}
