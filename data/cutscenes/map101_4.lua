-- The player comes to speak with n_192.
return {
  duration = 13,
  music = "map101",
  cast = {
    {model = "n_192"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = -70},
    {from = 4.5, move = "push", on = "n_192", angle = -25},
    {from = 8.5, move = "still", on = "player_2_1", angle = -25},
  },
  lines = {
    {subtitle = 231, from = 2.5},
    {subtitle = 232, from = 6.5},
  },
}
