-- The player comes to speak with n_101.
return {
  duration = 11,
  cast = {{model = "n_101"}, {model = "player_2_1", self = true}},
  shots = {
    {from = 0, move = "push", angle = 120},
    {from = 5.5, move = "still", on = "n_101", angle = -25},
  },
  fades = {
    {
      from = 0,
      length = 2,
      shape = "in",
      curve = {{-0.07, 1.01, 0}, {2, -0.01, 0}},
      at = "USCamera",
    },
    {
      from = 10.01,
      length = 2,
      shape = "out",
      curve = {{0, 0, 0}, {2, 1.01, 0}},
      at = "USCamera",
    },
  },
  leftovers = {{kind = "keys", at = "n_101"}},
}
