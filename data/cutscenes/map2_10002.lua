-- The player arrives and takes in the view.
return {
  duration = 9,
  cast = {{model = "player_4_7", self = true, wings = "wing_2_11"}},
  shots = {
    {from = 0, move = "push", angle = 90},
    {from = 4.5, move = "still", on = "player_4_7", angle = 25},
  },
}
