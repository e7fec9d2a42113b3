-- The player arrives and takes in the view.
return {
  duration = 15.5,
  first_index = 1,
  cast = {{model = "player_4_7", self = true, wings = "wing_2_11"}},
  shots = {
    {from = 0, move = "still", angle = 90, keys = 3},
    {from = 5, move = "still", on = "player_4_7", angle = -40},
    {from = 10.5, move = "still", on = "player_4_7", angle = 40},
  },
  fades = {{from = 14.73, length = 1.5, shape = "out", at = "USCamera"}},
  effects = {
    {
      asset = "cutscene/map_100@cs_id_5",
      from = 3,
      length = 4,
      position = {-1.44, 0, 0.41},
      turn = {0, -69, 0},
      at = "USCamera",
      track = "fades",
    },
    {
      asset = "cutscene/map_100@cs_id_09_1",
      from = 6,
      length = 3,
      position = {-1.12, 0, -1},
      turn = {0, 42, 0},
    },
  },
  sounds = {{asset = "map110", from = 0, length = 15.5}},
}
