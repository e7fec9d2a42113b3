-- The player comes to speak with n_4.
return {
  duration = 11,
  music = "map2",
  cast = {
    {model = "n_4"},
    {model = "player_1_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "arc", angle = 90},
    {from = 5.5, move = "track", on = "n_4", angle = -25},
  },
  lines = {
    {subtitle = 211, from = 2.5},
    {subtitle = 212, from = 6},
  },
}
