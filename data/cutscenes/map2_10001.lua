-- The player comes to speak with n_101.
return {
  duration = 12.5,
  music = "map2",
  cast = {
    {model = "n_101"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = 60},
    {from = 4, move = "push", on = "n_101", angle = -25},
    {from = 8.5, move = "track", on = "player_2_1", angle = -40},
  },
  lines = {
    {subtitle = 209, from = 2.5},
    {subtitle = 210, from = 6.5},
  },
}
