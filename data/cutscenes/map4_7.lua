-- The player arrives and takes in the view.
return {
  duration = 11,
  music = "map107",
  cast = {{model = "player_4_7", self = true, wings = "wing_2_11", arrives = 3}},
  shots = {
    {from = 0, move = "crane", angle = 120},
    {from = 5.5, move = "push", on = "player_4_7", angle = 40},
  },
  effects = {{asset = "cutscene/map_4@cs_id_7", from = 0, length = 11}},
}
