-- Every operation that scripts can reach is called with every pair of odd arguments, and with
-- longer random lists. Each may answer or raise; a crash or a sanitizer report fails the test.
local check = require "check"

check.write_file(check.region_folder .. "/t.lua", "return { { a = 1, b = { 2 } } }")
io.output("/dev/null")
print = function() end
require "Cutscene.base.CutsceneUtils"

local cyclic = {}
cyclic[1], cyclic.ptr2ref, cyclic.tables, cyclic.tableIds, cyclic.name2value = cyclic, cyclic, cyclic, cyclic, cyclic
local function raise() error({}) end
local hostile = setmetatable({}, { __index = raise, __newindex = raise, __tostring = raise, __pairs = raise })

-- Made anew for each call, since operations may change what they are given.
local values = {}
for _, value in pairs { true, false, 0, -1, 1.5, 0 / 0, math.huge, math.maxinteger, math.mininteger, "", "t", "w",
  "%", "@(", "a\0b", raise, io.stdin, coroutine.create(raise), cyclic, hostile, DBLib.Load("t")[1] } do
  values[#values + 1] = function() return value end
end
values[#values + 1] = function() return nil end
values[#values + 1] = function() return { "x", [true] = {}, __name = 5, __sourcefile = {}, getId = 1, iVisit = 1 } end
values[#values + 1] = function() DBLib.Unload("t") return DBLib.Load("t") end

local row = DBLib.Load("t")[1]
local holders = {
  DatabaseTool, Orvik, EngineFFI, DBLib, LuaTinker, LuaNetProto, PlatformHelper.DevicesInfo,
  require "std.xstr", require "std.csv", (require "Networker"),
  DatabaseTool.CreateFileWriter(), LuaTinker.DefineClass("AssetManager"),
  BrovelKit.Core.AssetManager.sharedInstance, VeskScene.USCutscene.Instance,
  { createtable, main, Awake, OpenDialogBox, IdleAllActors, __Lua_Networker_NetMessageCallback, (pairs(row)) },
}
local library = DBLib
DBLib, package.loaded.DatabaseTool = nil, nil
local script_tool = require "DatabaseTool"
DBLib = library
holders[#holders + 1] = { script_tool.Load, script_tool.Unload, script_tool.Reload }

math.randomseed(1)
local function any() return values[math.random(#values)]() end
for _, holder in ipairs(holders) do
  for _, operation in pairs(holder) do
    if type(operation) == "function" then
      pcall(operation)
      for _, first in ipairs(values) do
        pcall(operation, holder, first())
        for _, second in ipairs(values) do pcall(operation, first(), second()) end
      end
      for _ = 1, 200 do
        pcall(operation, any(), any(), any(), any(), any(), any(), any(), any())
        pcall(operation, values[#values](), any(), any(), any(), any(), any(), any(), any())
      end
    end
  end
end
