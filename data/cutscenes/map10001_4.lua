-- The player leaps in from afar beside mount_39, and takes in the view.
return {
  duration = 11.6,
  first_index = 1,
  cast = {
    {
      model = "player_1_1",
      self = true,
      facing = 225,
      keys = {0, 4, 4.1, 6},
      walk = {34, 0, 34},
      along = {1, 0.99, 0.01, 0},
    },
    {model = "mount_39"},
  },
  shots = {
    {from = 0.02, move = "still", angle = 60, keys = 1},
    {from = 4, move = "still", on = "player_1_1", angle = 40},
    {from = 7.5, move = "still", on = "mount_39", angle = 40},
  },
  effects = {
    {
      asset = "cutscene/map_10001@cs_id_4",
      from = 3,
      length = 3,
      position = {0.23, 0, -1.48},
      turn = {0, -69, 0},
    },
    {
      asset = "cutscene/map_10001@cs_id_4_1",
      from = 6,
      length = 2,
      position = {-0.02, 0, 1.5},
      turn = {0, 42, 0},
    },
  },
  sounds = {{asset = "map1", from = 0, length = 122.59}},
}
