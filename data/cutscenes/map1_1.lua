-- The player comes to speak with n_105.
return {
  duration = 48,
  music = "map1",
  cast = {
    {model = "n_105"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "arc", angle = 120},
    {from = 6, move = "push", on = "n_105", angle = -40},
    {from = 12, move = "track", on = "player_2_1", angle = 25},
    {from = 18, move = "push", on = "n_105", angle = 40},
    {from = 24, move = "still", on = "player_2_1", angle = 25},
    {from = 30, move = "track", on = "n_105", angle = 25},
    {from = 36, move = "still", on = "player_2_1", angle = -25},
    {from = 42, move = "track", on = "n_105", angle = 25},
  },
  lines = {
    {subtitle = 180, from = 2.5},
    {subtitle = 181, from = 13.5},
    {subtitle = 182, from = 24.5, self = true},
    {subtitle = 183, from = 35.5},
  },
  dips = {24},
}
