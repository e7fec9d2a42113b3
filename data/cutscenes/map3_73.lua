-- The player arrives and takes in the view.
return {
  duration = 25,
  music = "map3",
  cast = {
    {model = "player_1_1", self = true, arrives = 3},
    {model = "mount_39"},
  },
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 4, move = "push", on = "player_1_1", angle = 25},
    {from = 8.5, move = "track", on = "mount_39", angle = -40},
    {from = 12.5, move = "arc", on = "player_1_1", angle = 40},
    {from = 16.5, move = "track", on = "mount_39", angle = 25},
    {from = 21, move = "push", on = "player_1_1", angle = -40},
  },
  effects = {{asset = "cutscene/map_3@cs_id_73", from = 0, length = 20}},
  dips = {12.5},
}
