-- The player comes to speak with n_105.
return {
  duration = 11,
  music = "map3",
  cast = {
    {model = "n_105"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = 120},
    {from = 5.5, move = "push", on = "n_105", angle = 40},
  },
  lines = {
    {subtitle = 219, from = 2.5},
    {subtitle = 220, from = 6},
  },
}
