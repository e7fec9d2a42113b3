-- The player comes to speak with n_105.
return {
  duration = 42,
  music = "map1",
  cast = {
    {model = "n_105"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = -70},
    {from = 5, move = "still", on = "n_105", angle = -40},
    {from = 10.5, move = "push", on = "player_2_1", angle = 40},
    {from = 16, move = "still", on = "n_105", angle = -40},
    {from = 21, move = "push", on = "player_2_1", angle = -25},
    {from = 26, move = "still", on = "n_105", angle = -40},
    {from = 31.5, move = "push", on = "player_2_1", angle = -25},
    {from = 37, move = "track", on = "n_105", angle = -25},
  },
  lines = {
    {subtitle = 194, from = 2.5},
    {subtitle = 195, from = 11.5},
    {subtitle = 196, from = 20.5, self = true},
    {subtitle = 197, from = 29.5},
  },
  dips = {21},
}
