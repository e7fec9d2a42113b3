-- The player arrives and takes in the view.
return {
  duration = 9,
  music = "map2",
  cast = {{model = "player_4_7", self = true, wings = "wing_2_11", arrives = 3}},
  shots = {
    {from = 0, move = "crane", angle = 90},
    {from = 4.5, move = "track", on = "player_4_7", angle = 25},
  },
  effects = {{asset = "cutscene/map_2@cs_id_10002", from = 0, length = 9}},
}
