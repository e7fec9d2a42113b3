local check = require "check"
local tool = require "DatabaseTool"
tool.SetRegion("Korea")

local region, scripts = check.region_folder, check.script_folder
local function load(name) return select(2, check.printed(tool.Load, name)) end

check.write_file(region .. "/items.lua", [[
local __rt_1 = { level = 5 }
local items = { __rt_1, {}, [0] = __rt_1, [-4] = { cost = { 3, 50 } } }
local __default_values = { level = 1, cost = {} }
local base = { __index = __default_values, __newindex = function() error("Attempt to modify read-only table") end }
for _, row in pairs(items) do setmetatable(row, base) end
base.__metatable = false
return setmetatable(items, { __default = __default_values, __hash = 7, __masked = false })
]])

check.case("rows read defaults and refuse every write", function()
  local lines, items = check.printed(tool.Load, "items")
  check.equal(lines, { "Load:" .. region .. "/items.lua" })
  check.equal({ items.__name, items.__sourcefile, getmetatable(items).__hash },
    { "items", region .. "/items.lua", 7 })
  local row = items[1]
  for _, field in ipairs { "level", "cost", "other" } do
    check.raises("Attempt to modify read-only table", function() row[field] = 9 end)
  end
  check.equal({ row.level, items[2].level, items[-4].cost, row, items[2] }, { 5, 1, { 3, 50 }, { level = 5 }, {} })
  assert(row == items[0] and type(row) == "table" and getmetatable(row) == false)
  check.raises("protected metatable", setmetatable, row, {})
  check.raises("protected metatable", tool.WalkDataset_Default, {}, row)
  assert(select(2, pairs(row)) == row, "pairs must not hand out the writable fields")

  local called = 0
  debug.sethook(function() called = called + 1 end, "c")
  local _ = row.level, row.cost
  local calls_by_reads = called
  debug.sethook()
  check.equal(calls_by_reads, 0)
end)

check.case("a dataset stays until it is unloaded", function()
  local lines, old = check.printed(tool.Load, "items")
  assert(#lines == 0 and old == Database.items and old == Database.loaded.items)
  tool.Unload("items")
  tool.Unload("never_loaded")
  assert(Database.loaded.items == nil and Database.items == old)
  local new = load("items")
  assert(new ~= old and Database.items == new)
  check.equal(select("#", check.printed(tool.Reload, "items")), 1, "Reload answers nothing")
  assert(Database.items ~= new)
  tool.UnloadAll()
  assert(Database == nil)
end)

check.case("dots are folders, and the script root is the fall-back", function()
  check.write_file(scripts .. "/a/b.lua", "return { { x = 1 } }")
  local lines, nested = check.printed(tool.Load, "a.b")
  check.equal({ #lines, nested.__name, nested.__sourcefile }, { 1, "a.b", scripts .. "/a/b.lua" })
  assert(Database.a.b == nested and Database.loaded["a.b"] == nested)
end)

check.case("a wrong case and reserved keys are warnings", function()
  check.write_file(region .. "/Mixed.lua", "return { __name = 1, __sourcefile = 2 }")
  local lines, mixed = check.printed(tool.Load, "mixed")
  check.equal(lines, {
    "Load:" .. region .. "/mixed.lua",
    'filename must be matched by case! realname: "Mixed.lua", you pass: "mixed.lua"',
    "table's key must not be '__name' which is the reserved keyword.",
    "table's key must not be '__sourcefile' which is the reserved keyword.",
  })
  check.equal(mixed, { __name = "mixed", __sourcefile = region .. "/Mixed.lua" })
end)

check.case("the error block shows the fall-back's error, the raised error both", function()
  check.write_file(region .. "/broken.lua", "\nreturn {{")
  local lines, ok, failure = check.printed(pcall, tool.Load, "broken")
  local rule, file = ("-"):rep(34), scripts .. "/broken.lua"
  check.equal(lines, { "Load:" .. region .. "/broken.lua", "", "", "", rule, "Load lua failed: " .. file,
    "Error:", "\t" .. select(2, loadfile(file)), rule, "", "", "" })
  assert(not ok)
  check.contains(failure, "broken.lua:2:")
end)

check.case("a failed load registers nothing", function()
  local items = load("items")
  for name, row in pairs {
    raising = { "error('boom')", "boom" },
    number = { "return 5", "expected the file to return a table" },
    loaded = { "return {}", "Database.loaded" },
    ["loaded.x"] = { "return {}", "Database.loaded" },
    ["items.x.y"] = { "return {}", "among the rows" },
  } do
    check.write_file(("%s/%s.lua"):format(region, name:gsub("%.", "/")), row[1])
    check.raises(row[2], load, name)
    assert(Database.loaded[name] == nil)
  end
  assert(items.x == nil and Database.loaded.x == nil and Database.raising == nil)
end)

check.case("a root never becomes part of a command", function()
  local root = check.root .. '/"; touch pwned; "'
  check.write_file(root .. "/Korea/odd.lua", "return {}")
  tool.SetDatabaseRoot(root)
  check.equal(load("odd").__sourcefile, root .. "/Korea/odd.lua")
  assert(not io.open("pwned") and tool.DatabaseRoot .. "/Korea" == region)
end)

check.case("a fresh tool forgets its settings and takes what the host offers", function()
  DBLib = { Unload = function(name) return "unloaded " .. name end }
  local lines, fresh = check.printed(check.fresh, "DatabaseTool")
  check.equal({ lines[2], fresh.ImpType, fresh.Unload("x") },
    { "DatabaseTool: DBLib implement by C#", "C#", "unloaded x" })
  check.contains(check.printed(pcall, fresh.Load, "x")[1], "/Database/China/x.lua")
end)
