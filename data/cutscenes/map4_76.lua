-- The player arrives and takes in the view.
return {
  name = "Sequence_map4",
  duration = 27,
  music = "map107",
  cast = {
    {model = "player_1_1", self = true, arrives = 3},
    {model = "mount_39"},
  },
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 4.5, move = "push", on = "player_1_1", angle = 25},
    {from = 9, move = "track", on = "mount_39", angle = -25},
    {from = 13.5, move = "push", on = "player_1_1", angle = -25},
    {from = 18, move = "arc", on = "mount_39", angle = 25},
    {from = 22.5, move = "push", on = "player_1_1", angle = 25},
  },
  effects = {{asset = "cutscene/map_4@cs_id_76", from = 0, length = 20}},
  dips = {13.5},
}
