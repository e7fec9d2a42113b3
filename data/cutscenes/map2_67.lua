-- The player comes to speak with n_105.
return {
  duration = 30.5,
  music = "map2",
  cast = {
    {model = "n_105"},
    {model = "player_1_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "crane", angle = 90},
    {from = 4.5, move = "track", on = "n_105", angle = 40},
    {from = 8.5, move = "push", on = "player_1_1", angle = -40},
    {from = 13, move = "track", on = "n_105", angle = -40},
    {from = 17.5, move = "push", on = "player_1_1", angle = 25},
    {from = 22, move = "still", on = "n_105", angle = -25},
    {from = 26, move = "push", on = "player_1_1", angle = 25},
  },
  lines = {
    {subtitle = 201, from = 2.5},
    {subtitle = 202, from = 8.5},
    {subtitle = 203, from = 14.5, self = true},
    {subtitle = 204, from = 20.5},
  },
  dips = {13},
}
