-- The player comes to speak with n_101.
return {
  duration = 11,
  music = "map107",
  cast = {
    {model = "n_101"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "crane", angle = 120},
    {from = 5.5, move = "track", on = "n_101", angle = -25},
  },
  lines = {
    {subtitle = 221, from = 2.5},
    {subtitle = 222, from = 6},
  },
}
