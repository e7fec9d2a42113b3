-- The player fights m_64 and brings it down. A camera rig films it.
return {
  duration = 12.3,
  cast = {
    {
      model = "player_2_1",
      self = true,
      actions = {{clip = "cs_fight", from = 0, length = 1.1, loop = true}},
    },
    {model = "m_64", actions = {{clip = "cs_laugh", from = 5.6, length = 3, c = -1}}},
  },
  shots = {
    {
      from = 0,
      move = "rig",
      angle = 90,
      model = "cam_map103_1",
      clip = "cam_map103_fall",
      clip_length = 3.92,
      c = -1,
    },
    {from = 4, move = "still", on = "player_2_1", angle = 40},
    {from = 5.5, move = "still", on = "m_64", angle = 40},
  },
  fades = {
    {from = 11.95, length = 1.5, shape = "out", curve = {{0, 0, 0}, {1.5, 1.08, 0}}},
    {from = 0, length = 2, shape = "in", curve = {{0.03, 1, 0}, {2, 0, 0}}},
  },
}
