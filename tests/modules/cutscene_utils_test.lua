local check = require "check"

local MODULE = "Cutscene.base.CutsceneUtils"

check.case("without the host's class the module stops after its line", function()
  local lines = check.printed(check.raises, "VeskScene", require, MODULE)
  check.equal(lines, {"CutsceneUtils loaded."})
  check.equal({OpenDialogBox, IdleAllActors, OpenDialogBox_Test}, {})
end)

local statics = {}
VeskScene = {USCutscene = {__static_instance = statics}}

local calls = {}
local player = {}
for _, name in ipairs({"OpenDialogBox", "IdleAllActors"}) do
  player[name] = function(self, ...)
    calls[#calls + 1] = {name, self == player, select("#", ...), ...}
    return "dropped"
  end
end

check.case("a player that comes after the load is not seen", function()
  check.fresh(MODULE)
  statics.Instance = player
  check.raises("no cutscene player", OpenDialogBox, 5)
  check.equal(calls, {})
end)

check.case("the globals forward to the player and answer nothing", function()
  check.equal(check.printed(require, "Cutscene/base/CutsceneUtils"), {"CutsceneUtils loaded."})
  check.equal(select("#", OpenDialogBox("any value", "extra")), 0)
  check.equal(select("#", IdleAllActors("extra")), 0)
  OpenDialogBox = error
  OpenDialogBox_Test()
  check.equal(calls, {
    {"OpenDialogBox", true, 1, "any value"},
    {"IdleAllActors", true, 0},
    {"OpenDialogBox", true, 1, 11012},
  })
end)
