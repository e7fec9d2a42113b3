local check = require "check"
local tool = require "DatabaseTool"
local write, dictionary, read = tool.SerializeTable, tool.SerializeTableToPythonDict, tool.DeserializeTable

local function nested(depth)
  local value = {}
  for _ = 2, depth do value = { value } end
  return value
end

check.case("hash", function()
  for text, hash in pairs { [""] = 0, a = 2059388342, abc = 85658032, ["\255"] = 255 * 193951 * 399283 % 2147483647 } do
    check.equal(tool.HashString(text), hash)
  end
end)

check.case("layouts", function()
  local record = { 1, { 2 }, name = "a" }
  check.equal(write(record), '{\n\t1,\n\t{\n\t\t2\n\t},\n\tname = "a"\n}')
  check.equal(write(record, true), '{\t1,\t{\t\t2\t},\tname = "a"}')
  check.equal(write(record, false, true), '{1,{2},name="a"}')
  check.equal(write({ {} }, false, false, nil, 1), "\t{\n\t\t{\n\t\t}\n\t}")
  check.equal(write(nil), "")
end)

check.case("values, keys and their order", function()
  for text, value in pairs {
    ['{[2]=0,[10]=0,B=0,_b=0,a=0,b=0}'] = { [2] = 0, [10] = 0, B = 0, _b = 0, a = 0, b = 0 },
    ['{["1a"]=0,[2]=0,[10]=0}'] = { [2] = 0, [10] = 0, ["1a"] = 0 },
    ['{[""]=0,[-1]=0,[1.5]=0,["a \\"b"]=0,["end"]=0}'] = { [""] = 0, [-1] = 0, [1.5] = 0, ['a "b'] = 0, ["end"] = 0 },
    ['{1,3,[5]=5}'] = { 1, print, 3, nil, 5, getId = print },
    ['{5,0.1,1e+15,0.33333333333333,false}'] = { 5.0, 0.1, 1e15, 1 / 3, false },
    ['"\\n\\t\\r\\a\\b\\\\\\"\\\'\\v\\f\0\200"'] = "\n\t\r\a\b\\\"'\v\f\0\200",
    ['{1/0,-1/0,0/0,9223372036854775807,0x8000000000000000,[99999999999999999]=0}'] =
      { 1 / 0, -1 / 0, 0 / 0, math.maxinteger, math.mininteger, [99999999999999999] = 0 },
    ['{["[inserializeable datatype for key:boolean]"]="[inserializeable datatype:userdata]"}'] = { [true] = io.stdout },
  } do
    check.equal(write(value, false, true), text)
  end
  local shared = {}
  check.equal(write({ shared, "x" }, false, true, { [shared] = "S", x = "X" }), "{S,X}")
  check.equal(write(shared, false, true, { [shared] = "S" }), "S")
  -- A list that the table keeps among its other keys, where a pass over it meets 7 first.
  local among = { w = 0, x = 0, y = 0, z = 0 }
  among[7], among[1], among[2] = 7, 1, 2
  check.equal(write(among, false, true), "{1,2,[7]=7,w=0,x=0,y=0,z=0}")
end)

-- Rows of one table share sets of keys, whose order the writer may know from an earlier row; each
-- row must read as it does written alone, whatever set and insertion order it has.
check.case("rows of many sets of keys each keep their order", function()
  local names = { "id", "name", "icon", "level", "b", "a", "rate", "zz", "_x", "Q", "level2", "a1" }
  math.randomseed(7)
  local rows, texts = {}, {}
  for row = 1, 400 do
    local fields = {}
    for _ = 1, math.random(1, 8) do
      local name = names[math.random(#names)]
      fields[name] = row
    end
    if row % 9 == 0 then fields[row % 4 + 1] = true end
    if row % 13 == 0 then fields[2.5] = "x" end
    rows[row] = fields
    texts[row] = write(fields, false, true)
  end
  check.equal(write(rows, false, true), "{" .. table.concat(texts, ",") .. "}")
end)

check.case("a write that a name's hook starts meanwhile leaves both texts whole", function()
  local long = {}
  for n = 1, 5000 do long[n] = n end
  local inner
  local name = setmetatable({}, { __tostring = function()
    inner = write(long)
    return "N"
  end })
  local named = {}
  write { named }  -- the text of the last call is the room of the next
  check.equal(write({ 5, named }, false, true, { [named] = name }), "{5,N}")
  check.equal(inner, write(long))
end)

check.case("the number format", function()
  check.equal(check.printed(tool.SetNumberSerializedFormat, "%.3f"), { "set NumberSerializedFormat: %.3f" })
  for _, format in ipairs { "%s", "%n", "%d", "%f%f", "plain", "%*f", "%Lf", "%999f", "%f%" } do
    check.raises("invalid number format", tool.SetNumberSerializedFormat, format)
  end
  check.equal(write({ 0.1, 5, [2.5] = 1 }, false, true), "{0.100,5,[2.5]=1}")
  check.equal(dictionary(0.1), "0.1")
  tool.SetNumberSerializedFormat("%+a")
  check.equal({ write { 0.1, -0.1 } }, { "{\n\t0x1.999999999999ap-4,\n\t-0x1.999999999999ap-4\n}" })
  check.equal(read(write { 0.1, -0.1 }), { 0.1, -0.1 })
  check.equal(check.printed(tool.SetNumberSerializedFormat, ""), { "set NumberSerializedFormat: %.14g" })
end)

check.case("dictionary text", function()
  check.equal(dictionary { true, k = {} }, "{\n    True,\n    'k' : {\n    },\n}")
  check.equal(dictionary({ [1000001] = "it's\\\n", [1000002] = '"\t' }, false, true),
    "{1000001:'it\\'s\\\\\\n',1000002:'\"\t',}")
end)

check.case("what is written reads back, also by evaluation", function()
  local bytes = {}
  for byte = 0, 255 do bytes[#bytes + 1] = string.char(byte) end
  local value = { -7, 2.5e-9, true, bytes, 1 / 0, -1 / 0, math.mininteger, [0] = nested(150),
    ["a b"] = table.concat(bytes), ["nil"] = false, [math.maxinteger] = 1, [math.maxinteger - 1] = 2,
    [math.mininteger] = 3, [-1 / 0] = 4 }
  for key = 1000, 1200 do value[key] = key end
  local function evaluate(text) return load("return " .. text)() end
  for _, reader in ipairs { read, evaluate } do
    check.equal(reader(write(value)), value)
    check.equal(reader(write(value, false, true)), value)
    check.equal(reader(write(nested(190))), nested(190))
    local nan = reader(write { 0 / 0 })[1]
    check.equal(nan ~= nan, true)
  end
  -- A table with gaps has more than one border; `#` answers the one that evaluating the text gives.
  for _, text in ipairs { "{{1,2,3,4},{[2]=5}}", "{{1,2,3,4},{1,2,[4]=4}}", "{{1,2,3,4,5,6,7,8},{[8]=8,[3]=3}}",
    "{{1,2,3,4,b={1,2,3,4}},{[2]=5,b={[3]=7}}}" } do
    local ours, theirs = read(text), evaluate(text)
    check.equal({ #ours[2], ours[2].b and #ours[2].b }, { #theirs[2], theirs[2].b and #theirs[2].b })
  end
  check.equal(read("0x10"), 16)
  check.equal(read("{-0x1p-2,1 / 0}"), { -0.25, 1 / 0 })
end)

check.case("nothing but one value is read, and nothing is evaluated", function()
  for _, text in ipairs { "", "{{1}", "{1}}", "1+1", "os.exit(1)", "{x}", '"open', '"\\q"', '"\\\v"', "{1 2}",
    "1e999", "0x1p9999", "2/0", "1/2", "1/0x0", "{[0/0]=1}",
    "{[1]=1,2}", "{end=1}", "(function() end)()", ("{"):rep(100000) } do
    check.equal({ check.printed(read, text) }, { { "DeserializeTable failed!" .. text } })
  end
end)

check.case("cycles and absurd depth are errors", function()
  local cyclic = { {} }
  cyclic[1].back = cyclic
  for _, operation in ipairs { write, dictionary, tool.PrintDataset, tool.WalkDataset } do
    check.raises("cyclic", operation, cyclic)
    check.raises("nested", operation, nested(100000))
  end
  local deep, visitor = nested(185), { recursive = true }
  local leaf = deep
  while leaf[1] do leaf = leaf[1] end
  leaf[1] = 1
  visitor.iVisit = function() return tool.WalkDataset(deep, visitor) end
  check.raises("nested", tool.WalkDataset, deep, visitor)
  check.equal(tool.WalkDataset(nested(190)), true)
end)

-- A visitor that logs what each of the named callbacks gets.
local function logging(log, recursive, ...)
  local visitor = { recursive = recursive }
  for _, name in ipairs { ... } do
    visitor[name .. "Visit"] = function(key, _, path)
      log[#log + 1] = ("%s %s/%s"):format(name, path, key)
      return true
    end
  end
  return visitor
end

check.case("a walk hands each entry to its callback, in order", function()
  local record = { 1, { 2 }, true, [100] = { k = 3 }, [1.5] = 4, b = false, a = 5, A = { 6 }, [true] = 7 }
  for _, row in ipairs {
    { { true, "i", "n", "s", "x" }, "i /1,i [2]/1,x /3,x /true,n /1.5,s [100]/k,s /a,x /b,i A/1" },
    { { false, "i", "x" }, "i /1,x /2,x /3,x /true,x /b" },
    { { true, "s" }, "s [100]/k,s /a" },
  } do
    local log = {}
    check.equal(tool.WalkDataset(record, logging(log, table.unpack(row[1]))), true)
    check.equal(table.concat(log, ","), row[2])
  end
end)

check.case("a walk stops with its callback's answer or error", function()
  local visits = 0
  local stop = function() visits = visits + 1 end
  check.equal({ tool.WalkDataset({ { 1, 2 }, 3 }, { recursive = true, iVisit = stop }), visits }, { nil, 1 })
  check.equal(tool.WalkDataset({ 1 }, { iVisit = function() return false end }), false)
  local failure = {}
  assert(select(2, pcall(tool.WalkDataset, { 1 }, { iVisit = function() error(failure) end })) == failure)
end)

check.case("printing", function()
  local record = { 10, true, nil, 40, [1.5] = 2, flag = false, sub = { 1 }, [true] = 1 }
  check.equal(check.printed(tool.WalkDataset, record),
    { "[1] = 10", "2 = true", "true = 1", "[1.5] = 2", "[4] = 40", "flag = false", "sub[1] = 1" })
  check.equal(check.printed(tool.PrintDataset, record, "p"),
    { "p[1] = 10", "p[1.5] = 2", "p[4] = 40", "p.flag = false", "p.sub[1] = 1" })
  check.equal(check.printed(tool.WalkDataset_Default, { 1, s = { t = 2 } }, logging({}, nil, "i")), { "s.t = 2" })
  check.equal({ check.printed(tool.WalkDataset_Default, { 1 }, "no table") }, { {}, false })
end)

check.case("a dataset file holds no infinity or NaN, and its writer says where one stands", function()
  for _, row in ipairs {
    { { { rate = 1 / 0 } }, "the number inf at [1].rate" },
    { { [5] = { list = { 1, { 2, 0 / 0 } } } }, "nan at [5].list[2][2]" },
    { { x = { ["a b"] = -1 / 0 } }, "the number -inf at x[\"a b\"]" },
  } do
    local dataset = row[1]
    dataset.__name, dataset.__sourcefile = "t", "t.lua"
    check.raises(row[2], tool.TrimDatasetFile, dataset, nil, true)
  end
end)
