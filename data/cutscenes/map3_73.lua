-- The player arrives and takes in the view.
return {
  duration = 25,
  cast = {{model = "player_1_1", self = true, keys = {0}}, {model = "mount_39"}},
  shots = {
    {from = 0, move = "push", angle = 60},
    {from = 4, move = "still", on = "player_1_1", angle = 25},
    {from = 8.5, move = "still", on = "mount_39", angle = -40},
    {from = 12.5, move = "still", on = "player_1_1", angle = 40},
    {from = 16.5, move = "still", on = "mount_39", angle = 25},
    {from = 21, move = "still", on = "player_1_1", angle = -40},
    {from = 28, move = "still"},
  },
  fades = {
    {
      from = 10.97,
      length = 0.97,
      shape = "dip",
      curve = {{0, 0, 0}, {0.49, 0.8, 0}, {0.97, 0, 0}},
      at = "Node",
    },
    {
      from = 22.6,
      length = 0.7,
      shape = "out",
      curve = {{0, 0, 0}, {0.35, 0.41, 0}, {0.7, 1, 0}},
      colour = {1, 0.75, 0.8, 1},
      at = "Node",
    },
  },
  effects = {
    {
      asset = "cutscene/map_3@cs_id_73",
      from = 4,
      length = 3,
      position = {1.37, 0, -0.61},
      turn = {0, -32, 0},
    },
  },
}
