-- The player arrives and takes in the view.
return {
  duration = 15.5,
  music = "map110",
  cast = {{model = "player_4_7", self = true, wings = "wing_2_11", arrives = 3}},
  shots = {
    {from = 0, move = "crane", angle = 90},
    {from = 5, move = "track", on = "player_4_7", angle = -40},
    {from = 10.5, move = "push", on = "player_4_7", angle = 40},
  },
  effects = {{asset = "cutscene/map_100@cs_id_5", from = 0, length = 15.5}},
}
