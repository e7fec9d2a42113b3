-- The player arrives and takes in the view.
return {
  name = "Sequence_map3",
  duration = 9,
  cast = {
    {
      model = "player_4_7",
      self = true,
      wings = "wing_2_11",
      keys = {0, 0.9, 1.8, 2.7, 3.6, 4.5, 5.4, 6.3, 7.2, 9.04},
      walk = {8, 0, 4},
    },
  },
  shots = {
    {from = 0, move = "push", angle = 60},
    {from = 4.5, move = "still", on = "player_4_7", angle = -25},
  },
  leftovers = {{kind = "events", at = "Event"}},
}
