local check = require "check"

local function standalone_lines(...) return { "cd: " .. os.getenv("PWD"), ... } end

check.case("start-up without a host binds nothing and goes on", function()
  check.equal(check.printed(require, "Startup"), {
    "Lua startup begin...",
    table.unpack(standalone_lines("DatabaseTool: DBLib implement by Lua",
      "LuaTinker has't been initialized!", "Lua startup end.")),
  })
  check.equal({ DatabaseTool.ImpType, type(EngineFFI.Load), Application_mt }, { "Lua", "function" })
end)

-- A binder that records its calls.
local calls
local function install_binder(listing, is_editor, data_path)
  calls = {}
  local builder = {}
  for _, name in ipairs { "sprop", "method" } do
    builder[name] = function(self, text) calls[#calls + 1] = name .. " " .. text return self end
  end
  function builder:EndDefine() return "bound" end
  LuaTinker = {
    Using = function(name) calls[#calls + 1] = "Using " .. name end,
    DefineClass = function(name) calls[#calls + 1] = "Define " .. name return builder end,
    ListAllCachedType = function() return listing end,
  }
  Engine = { Application = { __static_instance = { isEditor = is_editor, dataPath = data_path } } }
end

check.case("the bridge binds when it is unset or reloaded", function()
  install_binder({}, true, check.root)
  local first = EngineFFI
  assert(Orvik.LoadFFI() == first and #calls == 0)
  local lines, second = check.printed(Orvik.ReloadFFI)
  assert(second ~= first and second == EngineFFI and #lines == 0)
  check.equal(calls, {
    "Using Engine", "Using System", "Using BrovelKit.Core", "Using UniLuax",
    "Define Engine.Application", "sprop bool isEditor", "sprop string dataPath",
    "Define AssetManager", "sprop AssetManager sharedInstance",
    "method bool Preload( string assetPath, bool immortal )",
  })
  check.equal({ Application_mt, AssetManager_mt }, { "bound", "bound" })
  EngineFFI = nil
  assert(Orvik.LoadFFI() == second and #calls == 20)
end)

check.case("the native editor writes link.xml, or says why not", function()
  USE_NATIVE_LUA = true
  local file = check.root .. "/link.xml"
  install_binder({ ["A, Version=1.0.0.0"] = { "A.Y", "A.X" }, B = {} }, true, check.root)
  local text = '<linker>\n\t<assembly fullname="A">\n\t\t<type fullname="A.Y" preserve="all"/>\n'
    .. '\t\t<type fullname="A.X" preserve="all"/>\n\t</assembly>\n'
    .. '\t<assembly fullname="B">\n\t</assembly>\n</linker>'
  check.equal(check.printed(EngineFFI.Load), { text, "save link.xml to: " .. file })
  check.equal({ check.read_file(file), calls[4] }, { text, "Using NativeLua" })

  install_binder({}, false, check.root)
  check.equal(check.printed(EngineFFI.Load), {})
  install_binder({}, true, "/no/such/folder")
  check.contains(check.printed(EngineFFI.Load)[3], "cannot write /no/such/folder/link.xml")
end)

check.case("the root comes from the argument, else from the tool's own path", function()
  for _, row in ipairs {
    { arg = { [0] = "C:\\x\\Client\\gen", "E:\\proj" }, tool = "E:/proj", project = "E:/proj" },
    { arg = { [0] = "C:\\x\\Client\\a\\Client" }, tool = "C:/x/Client", project = "L:/Client" },
    { tool = "L:/Client", project = "L:/Client" },
  } do
    arg = row.arg
    local _, tool = check.printed(check.fresh, "DatabaseTool")
    check.equal(tool.DatabaseCodeRoot, row.tool .. "/Assets/Code/Database")
    local lines, project = check.printed(check.fresh, "ProjectRoot")
    local assets = row.project .. "/Assets/StreamingAssets"
    check.equal(project, { Path = row.project, LuaRoot = assets .. "/LuaRoot", DatabaseRoot = assets .. "/Database" })
    check.equal(lines, { "project root: " .. row.project, "lua root: " .. project.LuaRoot,
      "database root: " .. project.DatabaseRoot })
  end
end)

check.case("the preload thread takes the assets, yields, preloads, yields", function()
  local preloaded
  local assets = { Preload = function(...) preloaded = { ... } end }
  BrovelKit, yield = { Core = { AssetManager = { sharedInstance = assets } } }, coroutine.yield
  require "Preload"
  local thread = coroutine.create(main)
  assert(coroutine.resume(thread) and not preloaded)
  BrovelKit, yield = nil, nil
  assert(coroutine.resume(thread) and coroutine.status(thread) == "suspended")
  check.equal(preloaded, { assets, "Shaders/ShaderCollection", true })
  assert(coroutine.resume(thread) and coroutine.status(thread) == "dead")
end)

check.case("device facts are asked in order", function()
  local asked = 0
  PlatformHelper = { DevicesInfo = setmetatable({}, { __index = function(_, getter)
    return function() asked = asked + 1 return asked .. getter end
  end }) }
  local lines, device = check.printed(require, "DeviceInfo")
  check.equal(lines, { "lua DeviceInfo exit." })
  check.equal(device, {
    phoneBrand = "1GetPhoneBrand", phoneModel = "2GetPhoneModel", phoneMaxRAM = "3GetPhoneMaxRAM",
    phoneAvailableRAM = "4GetAvavibleRAM", phoneCpuName = "5GetPhoneCPUName",
    phoneCpuFrequency = "6GetPhoneCPUFrequency", phoneCpuCores = "7GetPhoneCores",
  })
end)
