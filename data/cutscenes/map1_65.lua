-- The player arrives and takes in the view.
return {
  duration = 44,
  music = "map1",
  cast = {{model = "player_4_7", self = true, wings = "wing_2_11", arrives = 3}},
  shots = {
    {from = 0, move = "crane", angle = 90},
    {from = 5.5, move = "push", on = "player_4_7", angle = -40},
    {from = 11, move = "track", on = "player_4_7", angle = -40},
    {from = 16.5, move = "arc", on = "player_4_7", angle = -40},
    {from = 22, move = "track", on = "player_4_7", angle = -25},
    {from = 27.5, move = "arc", on = "player_4_7", angle = -40},
    {from = 33, move = "track", on = "player_4_7", angle = 25},
    {from = 38.5, move = "arc", on = "player_4_7", angle = 40},
  },
  effects = {{asset = "cutscene/map_1@cs_id_65", from = 0, length = 20}},
  dips = {22},
}
