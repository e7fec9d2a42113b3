-- The player comes to speak with n_4.
return {
  duration = 16,
  music = "map1",
  cast = {
    {model = "n_4"},
    {model = "player_1_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = 120},
    {from = 4, move = "still", on = "n_4", angle = 25},
    {from = 8, move = "push", on = "player_1_1", angle = 25},
    {from = 12, move = "track", on = "n_4", angle = -40},
  },
  lines = {
    {subtitle = 245, from = 2.5},
    {subtitle = 246, from = 6.5},
    {subtitle = 247, from = 10.5, self = true},
  },
}
