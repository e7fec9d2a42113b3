-- The player comes to speak with n_192.
return {
  duration = 42,
  music = "map1",
  cast = {
    {model = "n_192"},
    {model = "player_1_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 5, move = "track", on = "n_192", angle = 25},
    {from = 10.5, move = "still", on = "player_1_1", angle = 25},
    {from = 16, move = "push", on = "n_192", angle = -40},
    {from = 21, move = "track", on = "player_1_1", angle = 40},
    {from = 26, move = "still", on = "n_192", angle = 40},
    {from = 31.5, move = "push", on = "player_1_1", angle = -25},
    {from = 37, move = "still", on = "n_192", angle = 40},
  },
  lines = {
    {subtitle = 186, from = 2.5},
    {subtitle = 187, from = 11.5},
    {subtitle = 188, from = 20.5, self = true},
    {subtitle = 189, from = 29.5},
  },
  dips = {21},
}
