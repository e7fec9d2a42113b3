-- The player comes to speak with n_105.
return {
  duration = 27,
  cast = {{model = "n_105"}, {model = "player_2_1", self = true}},
  shots = {
    {from = 0, move = "push", angle = 120, keys = 3, aspect = 1.93},
    {from = 4.5, move = "still", on = "n_105", angle = 40},
    {
      from = 6.49,
      move = "arc",
      on = "player_2_1",
      angle = 40,
      marker = "crane",
      marker_lead = 0.03,
    },
    {from = 13.5, move = "still", on = "n_105", angle = 40},
    {from = 18, move = "still", on = "player_2_1", angle = -25},
    {from = 22.5, move = "still", on = "n_105", angle = -40},
  },
  fades = {
    {
      from = 0,
      length = 1.5,
      shape = "in",
      curve = {{0, 1.02, 0}, {0.75, 0.59, -0.68}, {1.5, 0, 0}},
      at = "Screen",
    },
    {
      from = 13.25,
      length = 1.5,
      shape = "dip",
      curve = {{0, -0.01, 0}, {0.75, 0.85, 0}, {1.5, -0.13, 0}},
      at = "Screen",
    },
    {
      from = 26.5,
      length = 1.72,
      shape = "out",
      curve = {{0, -0.02, 0}, {0.86, 0.41, 0.59}, {1.72, 1, 0}},
      at = "Screen",
    },
  },
  sources = {{at = "PosFixer", along = 0.5}, {at = "USCamera (2)", above = 1.35}},
}
