-- The player comes to speak with n_192.
return {
  duration = 14,
  music = "map1",
  cast = {
    {model = "n_192"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = 120},
    {from = 4.5, move = "push", on = "n_192", angle = -40},
    {from = 9.5, move = "still", on = "player_2_1", angle = -40},
  },
  lines = {
    {subtitle = 239, from = 2.5},
    {subtitle = 240, from = 6},
    {subtitle = 241, from = 9.5, self = true},
  },
}
