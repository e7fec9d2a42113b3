-- The player comes to speak with n_20003.
return {
  duration = 13,
  music = "map1",
  cast = {
    {model = "n_20003"},
    {model = "player_1_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = -70},
    {from = 4.5, move = "push", on = "n_20003", angle = -40},
    {from = 8.5, move = "still", on = "player_1_1", angle = -40},
  },
  lines = {
    {subtitle = 237, from = 2.5},
    {subtitle = 238, from = 6.5},
  },
}
