-- The player arrives and takes in the view.
return {
  name = "Sequence_map3",
  duration = 9,
  music = "map3",
  cast = {{model = "player_4_7", self = true, wings = "wing_2_11", arrives = 3}},
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 4.5, move = "arc", on = "player_4_7", angle = -25},
  },
  effects = {{asset = "cutscene/map_3@cs_id_10", from = 0, length = 9}},
}
