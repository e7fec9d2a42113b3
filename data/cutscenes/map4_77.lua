-- The player comes to speak with n_105.
return {
  duration = 26.5,
  music = "map107",
  cast = {
    {model = "n_105"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "arc", angle = -70},
    {from = 4.5, move = "push", on = "n_105", angle = 25},
    {from = 9, move = "still", on = "player_2_1", angle = -40},
    {from = 13, move = "push", on = "n_105", angle = -25},
    {from = 17.5, move = "still", on = "player_2_1", angle = 40},
    {from = 22, move = "push", on = "n_105", angle = 25},
  },
  lines = {
    {subtitle = 227, from = 2.5},
    {subtitle = 228, from = 7.5},
    {subtitle = 229, from = 12.5, self = true},
    {subtitle = 230, from = 17.5},
  },
  dips = {13},
}
