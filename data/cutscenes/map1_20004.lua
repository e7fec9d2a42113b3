-- The player arrives and takes in the view.
return {
  name = "Sequence_map1_4",
  duration = 10,
  cast = {{model = "player_4_7", self = true, wings = "wing_2_11"}},
  shots = {
    {from = 0, move = "still", angle = 60, keys = 1},
    {from = 5, move = "still", on = "player_4_7", angle = -25},
  },
}
