-- The player comes to speak with n_105. Cast and shots match those of map10001_2.
return {
  duration = 13.5,
  music = "map1",
  cast = {
    {model = "n_105"},
    {model = "player_2_1", self = true, arrives = 2},
  },
  shots = {
    {from = 0, move = "track", angle = 120},
    {from = 4.5, move = "still", on = "n_105", angle = 25},
    {from = 9, move = "track", on = "player_2_1", angle = 25},
  },
  lines = {
    {subtitle = 242, from = 2.5},
    {subtitle = 243, from = 6},
    {subtitle = 244, from = 9.5, self = true},
  },
}
