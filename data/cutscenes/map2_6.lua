-- The player comes to speak with n_105.
return {
  duration = 14.3,
  music = "map2",
  cast = {
    {model = "n_105"},
    {model = "player_1_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = 60},
    {from = 5, move = "still", on = "n_105", angle = 25},
    {from = 9.5, move = "track", on = "player_1_1", angle = 40},
  },
  lines = {
    {subtitle = 198, from = 2.5},
    {subtitle = 199, from = 6},
    {subtitle = 200, from = 9.5, self = true},
  },
}
