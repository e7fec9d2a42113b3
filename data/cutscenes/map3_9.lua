-- The player comes to speak with n_105.
return {
  duration = 12,
  music = "map3",
  cast = {
    {model = "n_105"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "arc", angle = 60},
    {from = 4, move = "push", on = "n_105", angle = 40},
    {from = 8, move = "still", on = "player_2_1", angle = -25},
  },
  lines = {
    {subtitle = 213, from = 2.5},
    {subtitle = 214, from = 6.5},
  },
}
