local check = require "check"

local CATALOGUE = "Net.MessageType"

-- A new Networker over `catalogue`, and the lines that loading it printed.
local function networker_over(catalogue)
  package.loaded[CATALOGUE] = catalogue
  local lines, networker = check.printed(check.fresh, "Networker")
  return networker, lines
end

-- Loads the catalogue anew while the script root holds `files`, texts by topic.
local function catalogue_with(files)
  local function path(topic) return ("%s/Net/MSG_%s.lua"):format(check.script_folder, topic) end
  for name in pairs(package.loaded) do
    if name:find("^Net%.") then package.loaded[name] = nil end
  end
  for topic, text in pairs(files) do check.write_file(path(topic), text) end
  local ok, result = pcall(require, CATALOGUE)
  for topic in pairs(files) do os.remove(path(topic)) end
  return ok and result or error(result, 0)
end

-- The catalogue's ids by name, which must be distinct, and their number.
local function distinct_ids(catalogue)
  local ids, names, count = {}, {}, 0
  for name, id in pairs(catalogue) do
    if type(name) == "string" and name ~= "__VERSION__" then
      check.equal(names[id], nil, name .. " shares its id")
      ids[name], names[id], count = id, name, count + 1
    end
  end
  return ids, count
end

local function build(definition, demo)
  local message = networker_over({ MSG_Test = 7, [7] = definition }).CreateProto("MSG_Test", demo)
  check.equal(message.getId(), 7)
  message.getId = nil
  return message
end

check.case("the catalogue loads its topics in order", function()
  local asked = {}
  local function note(name) asked[#asked + 1] = name:match("^Net%.MSG_(.*)") end
  table.insert(package.searchers, 1, note)
  catalogue_with({})
  table.remove(package.searchers, 1)
  check.equal({ #asked, asked[1], asked[2], asked[11], asked[30], asked[94] },
    { 94, "Valentine", "achievement", "tikovszombie", "festivaIActivity", "world" })
end)

check.case("every built-in message has an id and a definition that builds", function()
  local catalogue = catalogue_with({})
  local networker, lines = networker_over(catalogue)
  check.equal(lines[#lines], "lua proto version: 591")

  local ids, count = distinct_ids(catalogue)
  check.equal(count, 57)
  for name, id in pairs({
    MSG_GS2U_TopThree = 361, MSG_GS2U_JJC4v4MatchSuccess = 65165, MSG_GetValentineReward = 62635,
    MSG_U2GS_AchievementInfo = 4487, MSG_GS2U_AchievementInfo = 24225,
    MSG_U2GS_GetDuanReward = 45209, MSG_GS2U_GetDuanRewardSuccess = 51292,
    MSG_U2GS_AcupointInfo = 50121, MSG_GS2U_AcupointInfoList = 529,
    MSG_U2GS_UpAcupointInfo = 40604, MSG_GS2U_UpAcupointInfoSuccess = 46761,
  }) do check.equal(ids[name], id, name) end

  -- A miscounted type letter or a missing nested definition drops fields without a word.
  local function check_complete(message, definition, name)
    local letters, position = definition.fields:match("[^,]*$"), 0
    for mark, field in definition.fields:gmatch("(%$?)([^,]+),") do
      position = position + 1
      local value = message[field]
      if value and mark == "$" then value = value[1] end
      assert(value ~= nil, name .. " lacks " .. field)
      local digit = tonumber(letters:sub(position, position))
      if digit then check_complete(value, definition[digit], name) end
    end
  end
  for name, id in pairs(ids) do
    assert(id >= 361 and id <= 65165, name)
    check.equal(networker.GetProtoName(id), name)
    check_complete(networker.CreateProto(id, true), catalogue[id], name)
  end
end)

check.case("a topic file defines, re-numbers and adds messages", function()
  local built_in = catalogue_with({})
  local pets = built_in.MSG_GS2U_PetInfoList
  local catalogue = catalogue_with({
    acupoint = [[return {
      MSG_U2GS_UpAcupointInfo = { def = { fields = "kept,i" } },
      MSG_U2GS_AcupointInfo = { id = 529, def = { fields = "asked,i" } },
      MSG_GS2U_AcupointInfoList = { id = 50121, def = { fields = "told,i" } },
    }]],
    world = ("return { MSG_U2GS_Enter = { id = %d, def = { fields = 'map,i' } } }"):format(pets),
  })
  local ids, count = distinct_ids(catalogue)
  check.equal(count, 58)
  for name, expected in pairs({
    MSG_U2GS_UpAcupointInfo = { 40604, { fields = "kept,i" } },
    MSG_U2GS_AcupointInfo = { 529, { fields = "asked,i" } },
    MSG_GS2U_AcupointInfoList = { 50121, { fields = "told,i" } },
    MSG_GS2U_UpAcupointInfoSuccess = { 46761, nil }, -- the file leaves it out
    MSG_U2GS_Enter = { pets, { fields = "map,i" } },
    MSG_GS2U_PetInfoList = { pets + 1, built_in[pets] }, -- its stand-in id gave way
  }) do check.equal({ ids[name], catalogue[ids[name]] }, expected, name) end
end)

check.case("a malformed topic file is named", function()
  for text, problem in pairs({
    ["local forgotten = {}"] = "the module must return a table",
    ["return { __VERSION__ = { id = 1, def = {} } }"] = "__VERSION__: expected a message name",
    ["return { MSG_A = 1 }"] = "MSG_A: expected a table, got number",
    ["return { MSG_A = { id = 1 } }"] = "MSG_A: def: expected a table, got nil",
    ["return { MSG_A = { ID = 1, def = {} } }"] = "MSG_A: 'ID' is neither 'id' nor 'def'",
    ["return { MSG_A = { def = {} } }"] = "MSG_A: a new message needs an id",
    ["return { MSG_A = { id = 65536, def = {} } }"] = "MSG_A: id: expected an integer",
    ["return { MSG_A = { id = '1', def = {} } }"] = "MSG_A: id: expected an integer",
    ["return { MSG_Z = { id = 361, def = {} } }"] =
      "MSG_Z: id 361 is also that of MSG_GS2U_TopThree in Net.MSG_arena",
    ["return { MSG_GS2U_TopThree = { def = {} } }"] =
      "MSG_GS2U_TopThree: Net.MSG_arena defines it too",
  }) do check.raises("Net.MSG_mail: " .. problem, catalogue_with, { mail = text }) end
  check.raises("Net/MSG_mail.lua:1:", catalogue_with, { mail = "return {" })
end)

check.case("fields start at their type's value", function()
  local inner = { fields = "n,$deep,i0", [0] = { fields = "s,z" } }
  for _, case in ipairs({
    -- definition, message, template when it differs
    { { fields = "a,b,c,d,e,f,ztlLiT" }, { a = "", b = false, c = "0", d = "0", e = 0, f = 0 } },
    { { fields = ",a,,b,zt," }, { a = "", b = false } },
    { { fields = "$a,$b,$c,zt3" }, { a = {}, b = {}, c = {} },
      { a = { "" }, b = { false }, c = {} } },
    { { fields = "a,b,c,l56", [6] = "no definition" }, { a = "0" } },
    { { fields = "a,9", [9] = inner }, { a = { n = 0, deep = {} } },
      { a = { n = 0, deep = { { s = "" } } } } },
    { { fields = "a,b,c,zt" }, {} },
    { { fields = "a,zt" }, {} },
    { { fields = "z" }, {} },
    { { fields = ",," }, {} },
    { {}, {} },
  }) do
    check.equal(build(case[1]), case[2], case[1].fields)
    check.equal(build(case[1], true), case[3] or case[2], case[1].fields)
  end
end)

check.case("a definition may be used twice but not inside itself", function()
  local pair = build({ fields = "from,to,00", [0] = { fields = "x,i" } })
  pair.from.x = 1
  check.equal(pair, { from = { x = 1 }, to = { x = 0 } })

  local outer = { fields = "inner,1" }
  outer[1] = { fields = "outer,0", [0] = outer }
  check.raises("the definition of message MSG_Test: cyclic", build, outer)

  local tree = { fields = "$children,0" }
  tree[0] = tree
  check.equal(build(tree), { children = {} })
  check.raises("cyclic", build, tree, true)
end)

-- The version is also an id here, and must not pass for a name.
local small = {
  __VERSION__ = 7, MSG_Ping = 7, MSG_Pong = 8, MSG_Undefined = 9,
  [7] = { fields = "text,$codes,zi" }, [8] = { fields = "ok,t" },
}

check.case("what the catalogue lacks is nil", function()
  local networker = networker_over(small)
  for _, unknown in ipairs({ 9, 10, "MSG_Undefined", "MSG_Other", "7", "__VERSION__" }) do
    check.equal({ check.printed(networker.CreateProto, unknown) }, { {} }, unknown)
  end
  check.equal(networker.GetProtoName(7), "MSG_Ping")
  check.equal(networker.GetProtoName(10), nil)
  check.equal(networker.GetProtoName("MSG_Ping"), nil)
end)

check.case("sending hands definition, message and id to the host", function()
  local networker = networker_over(small)
  local ping = networker.CreateProto(7)
  check.raises("'LuaNetProto' is not set", networker.SendMessage, ping)

  local sent = {}
  LuaNetProto = { SendRawMessage = function(...) return table.insert(sent, { ... }) or true end }
  check.equal(select("#", networker.SendMessage(ping)), 0)
  local unasked = { getId = error }
  networker.SendMessage(unasked, 8)
  check.equal(check.printed(networker.SendMessage, ping, 9), { "undefine message type id: 9" })
  check.raises("needs an id", networker.SendMessage, {})
  check.equal(sent, { { small[7], ping, 7 }, { small[8], unasked, 8 } })
  assert(sent[1][1] == small[7] and sent[1][2] == ping, "the host got copies")
end)

check.case("definitions, messages and templates are printed", function()
  local networker = networker_over(small)
  local pong = { "proto MSG_Pong[8]", '{\n\tfields = "ok,t"\n}' }
  for _, case in ipairs({
    { "ShowProtoDef", 8, pong },
    { "ShowProtoDef", "MSG_Pong", pong },
    { "ShowProtoDef", "MSG_Undefined", { "proto id[9] not found!" } },
    { "ShowProtoDef", "MSG_Other", { "proto id[MSG_Other] not found!" } },
    { "ShowMessageContent", networker.CreateProto(8), { "{\n\tok = false\n}" } },
    { "ShowMessageTemplate", "MSG_Ping", { '{\n\tcodes = {\n\t\t0\n\t},\n\ttext = ""\n}' } },
    { "ShowMessageTemplate", "MSG_Other", { "" } },
  }) do check.equal(check.printed(networker[case[1]], case[2]), case[3], case[1]) end
end)

check.case("the incoming-message callback reports unknown ids and answers false", function()
  networker_over(small)
  local function receive(id) return { check.printed(__Lua_Networker_NetMessageCallback, id) } end
  check.equal(receive(7), { {}, false })
  check.equal(receive(9), { { "unknown netmsg id: 9" }, false })
  check.equal(receive(10.0), { { "unknown netmsg id: 10" }, false })
end)

check.case("hooked names are checked at every call", function()
  local networker = networker_over(catalogue_with({}))
  table.remove(networker.GetHookedMessages())
  check.equal({ check.printed(networker.GetHookedMessages) }, { {}, { "MSG_GS2U_PetInfoList" } })

  networker = networker_over(small)
  for _ = 1, 2 do
    check.equal({ check.printed(networker.GetHookedMessages) },
      { { "invalid message type: MSG_GS2U_PetInfoList" }, {} })
  end
end)

check.case("the game's signature module wins over the stand-in", function()
  local networker = networker_over(small)
  check.equal(networker.GetMsgSignatureInfo(), {})
  package.loaded["Net.ProtocalSignature"] = nil
  check.write_file(check.script_folder .. "/Net/ProtocalSignature.lua", "return { [7] = 'ab' }")
  check.equal({ networker.GetMsgSignatureInfo() }, { { [7] = "ab" } })
end)
