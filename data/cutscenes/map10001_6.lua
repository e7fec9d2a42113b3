-- The player comes to speak with n_192. One of three built alike: map10001_5 to map10001_7.
return {
  duration = 13,
  music = "map1",
  cast = {
    {model = "n_192"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "arc", angle = 140},
    {from = 4.5, move = "still", on = "n_192", angle = 60},
    {from = 8.5, move = "track", on = "player_2_1", angle = -20},
  },
  lines = {
    {subtitle = 256, from = 2.6},
    {subtitle = 257, from = 6.6},
  },
}
