-- The player arrives and takes in the view.
return {
  duration = 12.3,
  music = "map101",
  cast = {
    {model = "player_1_1", self = true, arrives = 3},
    {model = "mount_39"},
  },
  shots = {
    {from = 0, move = "crane", angle = 120},
    {from = 4, move = "track", on = "player_1_1", angle = 40},
    {from = 8, move = "arc", on = "mount_39", angle = -25},
  },
  effects = {{asset = "cutscene/map_102@cs_id_11", from = 0, length = 12.3}},
}
