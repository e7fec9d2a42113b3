-- The player comes to speak with n_4.
return {
  duration = 35,
  music = "map107",
  cast = {
    {model = "n_4"},
    {model = "player_1_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = -70},
    {from = 4.5, move = "push", on = "n_4", angle = 25},
    {from = 9, move = "track", on = "player_1_1", angle = -25},
    {from = 13, move = "push", on = "n_4", angle = 25},
    {from = 17.5, move = "track", on = "player_1_1", angle = 25},
    {from = 22, move = "still", on = "n_4", angle = 25},
    {from = 26, move = "track", on = "player_1_1", angle = 40},
    {from = 30.5, move = "still", on = "n_4", angle = 40},
  },
  lines = {
    {subtitle = 233, from = 2.5},
    {subtitle = 234, from = 9.5},
    {subtitle = 235, from = 16.5, self = true},
    {subtitle = 236, from = 23.5},
  },
  dips = {17.5},
}
