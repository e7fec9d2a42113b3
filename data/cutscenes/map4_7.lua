-- The player arrives and takes in the view.
return {
  duration = 11,
  cast = {{model = "player_4_7", self = true, wings = "wing_2_11"}},
  shots = {
    {from = 0, move = "push", angle = 120},
    {from = 5.5, move = "still", on = "player_4_7", angle = 40},
  },
}
