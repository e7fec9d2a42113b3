-- The player arrives and takes in the view.
return {
  duration = 11.6,
  music = "map1",
  cast = {
    {model = "player_1_1", self = true, arrives = 3},
    {model = "mount_39"},
  },
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 4, move = "push", on = "player_1_1", angle = 40},
    {from = 7.5, move = "arc", on = "mount_39", angle = 40},
  },
  effects = {{asset = "cutscene/map_10001@cs_id_4", from = 0, length = 11.6}},
}
