-- The player comes to speak with n_101.
return {
  duration = 60,
  music = "map107",
  cast = {
    {model = "n_101"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "arc", angle = -70},
    {from = 7.5, move = "track", on = "n_101", angle = 25},
    {from = 15, move = "push", on = "player_2_1", angle = -40},
    {from = 22.5, move = "still", on = "n_101", angle = -40},
    {from = 30, move = "push", on = "player_2_1", angle = 40},
    {from = 37.5, move = "still", on = "n_101", angle = 25},
    {from = 45, move = "push", on = "player_2_1", angle = 40},
    {from = 52.5, move = "track", on = "n_101", angle = 40},
  },
  lines = {
    {subtitle = 223, from = 2.5},
    {subtitle = 224, from = 16.5},
    {subtitle = 225, from = 30.5, self = true},
    {subtitle = 226, from = 44.5},
  },
  dips = {30},
}
