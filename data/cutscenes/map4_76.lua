-- The player arrives and takes in the view.
return {
  name = "Sequence_map4",
  duration = 27,
  cast = {{model = "player_1_1", self = true, keys = {0}}, {model = "mount_39"}},
  shots = {
    {from = 0, move = "push", angle = 60, keys = 7},
    {from = 4.5, move = "still", on = "player_1_1", angle = 25},
    {from = 9, move = "still", on = "mount_39", angle = -25},
    {from = 13.5, move = "still", on = "player_1_1", angle = -25},
    {from = 18, move = "still", on = "mount_39", angle = 25},
    {from = 22.5, move = "still", on = "player_1_1", angle = 25},
  },
  leftovers = {{kind = "events", at = "Event"}, {kind = "keys", at = "Cube", lost = true}},
}
