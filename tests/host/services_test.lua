local check = require "check"

check.case("the binder binds only what was declared, and lists it", function()
  check.equal({ Engine.Application.__static_instance.isEditor, Application_mt.dataPath },
    { false, check.root .. "/Assets" })
  local bound = LuaTinker.DefineClass("Application"):sprop("  string\tdataPath "):EndDefine()
  assert(bound == Engine.Application and bound.dataPath and bound.isEditor == nil)
  local listed = {}
  for assembly, types in pairs(LuaTinker.ListAllCachedType()) do listed[assembly:match("^[^,]*")] = types end
  check.equal(listed, { Engine = { "Engine.Application" }, BrovelKit_Core = { "BrovelKit.Core.AssetManager" } })
end)

check.case("a declaration must parse and match the host's member", function()
  check.raises('no class "Nothing"', LuaTinker.DefineClass, "Nothing")
  local builder = LuaTinker.DefineClass("AssetManager")
  check.raises("bad declaration", builder.sprop, builder, "sharedInstance")
  check.raises("no member", builder.sprop, builder, "int sharedInstance")
  check.raises("bad declaration", builder.method, builder, "bool Preload(string a,)")
  check.raises("no member", builder.method, builder, "bool Preload(string assetPath)")
end)

check.case("a method checks its arguments against its declaration", function()
  local assets = BrovelKit.Core.AssetManager.sharedInstance
  check.equal({ check.printed(assets.Preload, assets, "UI/Main", false) }, { { "host: preload UI/Main" }, true })
  check.raises("bool expected", assets.Preload, assets, "UI/Main", 1)
  check.raises("the object expected", assets.Preload, "UI/Main", true)
end)

check.case("device facts are this machine's", function()
  local device = require "DeviceInfo"
  assert(device.phoneCpuCores >= 1 and #device.phoneCpuName > 0)
  assert(device.phoneAvailableRAM > 0 and device.phoneAvailableRAM <= device.phoneMaxRAM)
end)

check.case("the dataset library keeps a dataset until it is unloaded, and runs nothing", function()
  check.write_file(check.region_folder .. "/a/b.lua", "return { { x = 1 } }")
  -- The first load comes from a thread that is gone by the second.
  local first = coroutine.wrap(DatabaseTool.Load)("a.b")
  collectgarbage()
  assert(DatabaseTool.Load("a.b") == first and first.__name == "a.b")
  check.raises("Attempt to modify read-only table", function() first[1].x = 2 end)
  DatabaseTool.Reload("a.b")
  local second = DatabaseTool.Load("a.b")
  DatabaseTool.UnloadAll()
  assert(second ~= first and DatabaseTool.Load("a.b") ~= second)

  check.write_file(check.region_folder .. "/evil.lua", "\nos.exit(1) return {}")
  check.raises('evil.lua:2: unknown name "os"', DatabaseTool.Load, "evil")
  check.raises('no such dataset "missing"', DatabaseTool.Load, "missing")
end)

-- Runs as the state closes, when the host's own objects are gone. The sanitizers judge it.
require "Cutscene.base.CutsceneUtils"
last_words = setmetatable({}, { __gc = IdleAllActors })
