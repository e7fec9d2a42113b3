-- The player arrives and takes in the view.
return {
  name = "Sequence_map1_4",
  duration = 10,
  music = "map1",
  cast = {{model = "player_4_7", self = true, wings = "wing_2_11", arrives = 3}},
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 5, move = "arc", on = "player_4_7", angle = -25},
  },
  effects = {{asset = "cutscene/map_1@cs_id_20004", from = 0, length = 10}},
}
