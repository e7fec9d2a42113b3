-- The player arrives and takes in the view.
return {
  duration = 16,
  music = "map1",
  cast = {{model = "player_4_7", self = true, wings = "wing_2_11", arrives = 3}},
  shots = {
    {from = 0, move = "crane", angle = 60},
    {from = 4, move = "arc", on = "player_4_7", angle = -40},
    {from = 8, move = "push", on = "player_4_7", angle = -25},
    {from = 12, move = "track", on = "player_4_7", angle = 40},
  },
  effects = {{asset = "cutscene/map_10000@cs_id_8", from = 0, length = 16}},
}
