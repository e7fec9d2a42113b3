-- The player comes to speak with n_101.
return {
  duration = 30,
  music = "map3",
  cast = {
    {model = "n_101"},
    {model = "player_1_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = 120},
    {from = 4.5, move = "push", on = "n_101", angle = 25},
    {from = 8.5, move = "still", on = "player_1_1", angle = -25},
    {from = 13, move = "push", on = "n_101", angle = 40},
    {from = 17, move = "track", on = "player_1_1", angle = -40},
    {from = 21.5, move = "still", on = "n_101", angle = 25},
    {from = 25.5, move = "push", on = "player_1_1", angle = 40},
  },
  lines = {
    {subtitle = 215, from = 2.5},
    {subtitle = 216, from = 8.5},
    {subtitle = 217, from = 14.5, self = true},
    {subtitle = 218, from = 20.5},
  },
  dips = {13},
}
