-- The player comes to speak with n_105.
return {
  duration = 14.3,
  presets = {
    {name = "상인 한나", type = "Npc", body = 105},
    {name = "검객", type = "Player", career = "Sword", body = 106},
  },
  cast = {
    {model = "n_105"},
    {model = "player_1_1", self = true, keys = {0, 2, 2.1, 5, 7, 9}, walk = {3, 0, 3}},
  },
  shots = {
    {from = 0, move = "push", angle = 60},
    {from = 5, move = "still", on = "n_105", angle = 25},
    {from = 9.5, move = "still", on = "player_1_1", angle = 40},
  },
  fades = {
    {
      from = 0,
      length = 2,
      shape = "in",
      curve = {{-0.01, 1.04, 0}, {2, -0.13, 0}},
      at = "M",
    },
    {
      from = 11.85,
      length = 1.5,
      shape = "out",
      curve = {{0, -0.07, 0}, {1.5, 1, 0}},
      at = "M",
    },
  },
  box = {from = 6.59, length = 9.3},
  lines = {
    {subtitle = 257, from = 12, length = 1},
    {subtitle = 260, from = 12.93, length = 1.2, at = "M", track = "lines"},
  },
}
