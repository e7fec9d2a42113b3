-- The player comes to speak with n_101.
return {
  duration = 10.5,
  presets = {
    {name = "마을 촌장", type = "Npc", body = 101},
    {name = "용사", type = "Player", career = "Sword"},
    {name = "늑대 우두머리", type = "Monster", body = 564},
  },
  cast = {
    {
      model = "n_101",
      facing = 463.61,
      actions = {{clip = "idle", from = 1.2, length = 1.33, loop = true}},
    },
    {model = "player_2_1", self = true, keys = {0, 3, 6}, walk = {4, 0, 0}},
  },
  shots = {
    {from = 0, move = "push", angle = -70},
    {from = 5, move = "still", on = "n_101", angle = -40},
  },
  fades = {
    {
      from = 0,
      length = 2,
      shape = "in",
      curve = {{-0.02, 1, 0}, {2, 0, 0}},
      at = "Node",
    },
    {
      from = 9.8,
      length = 1.5,
      shape = "out",
      curve = {{0, 0, 0}, {1.5, 1.03, 0}},
      at = "Node",
    },
  },
  box = {from = 2.4, length = 3.72},
  lines = {{subtitle = 272, from = 3.4}},
  sounds = {{asset = "map1", from = 0, length = 122.59}},
}
