-- The player arrives and takes in the view.
return {
  duration = 12.3,
  cast = {{model = "player_1_1", self = true}, {model = "mount_39"}},
  shots = {
    {from = 0, move = "push", angle = 120},
    {from = 4, move = "still", on = "player_1_1", angle = 40},
    {from = 8, move = "still", on = "mount_39", angle = -25},
  },
  leftovers = {{kind = "events", at = "Event"}},
}
