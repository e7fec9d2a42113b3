-- The player comes to speak with n_105.
return {
  duration = 27,
  music = "map2",
  cast = {
    {model = "n_105"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "crane", angle = 120},
    {from = 4.5, move = "push", on = "n_105", angle = 40},
    {from = 9, move = "still", on = "player_2_1", angle = 40},
    {from = 13.5, move = "track", on = "n_105", angle = 40},
    {from = 18, move = "still", on = "player_2_1", angle = -25},
    {from = 22.5, move = "track", on = "n_105", angle = -40},
  },
  lines = {
    {subtitle = 205, from = 2.5},
    {subtitle = 206, from = 7.5},
    {subtitle = 207, from = 12.5, self = true},
    {subtitle = 208, from = 17.5},
  },
  dips = {13.5},
}
