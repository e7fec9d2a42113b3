-- The player arrives and takes in the view.
return {
  duration = 16,
  first_index = 1,
  cast = {
    {
      model = "player_4_7",
      self = true,
      wings = "wing_2_11",
      keys = {0},
      mark = {0, 0, 0},
      facing = 0,
    },
  },
  shots = {
    {from = 0.03, move = "still", angle = 60, keys = 1},
    {from = 8, move = "still", on = "player_4_7", angle = -25},
    {from = 4, move = "still", on = "player_4_7", angle = -40},
    {from = 12, move = "still", on = "player_4_7", angle = 40},
  },
  fades = {
    {
      from = 14.9,
      length = 1.2,
      shape = "out",
      curve = {{0, 0, 0}, {1.2, 1.1, 0}},
      at = "Root",
    },
  },
  effects = {
    {
      asset = "cutscene/fx_dust",
      from = 2,
      length = 3,
      position = {1.25, 0, 0.83},
      turn = {0, -106, 0},
      at = "Root",
      track = "fades",
    },
  },
}
