-- Writes all that a reader can see of the datasets named in the file "names" to the file DUMP.
-- In the stock interpreter it runs the files; in Orvik it uses whichever loader serves.
local function load(name)
  return dofile(("%s/Assets/StreamingAssets/Database/Korea/%s.lua"):format(arg[1], name))
end
if package.preload.DatabaseTool then
  local tool = require "DatabaseTool"
  tool.SetRegion("Korea")
  load = tool.Load
end

local function sorted_keys(record)
  local keys = {}
  for key in pairs(record) do
    if key ~= "__name" and key ~= "__sourcefile" then keys[#keys + 1] = key end
  end
  table.sort(keys)
  return keys
end

-- A table is spelled out once and is a number from then on, so sharing shows too.
local seen, seen_count = {}, 0
local function show(value)
  if type(value) ~= "table" then return ("%q"):format(value) end
  if seen[value] then return "#" .. seen[value] end
  seen_count = seen_count + 1
  seen[value] = seen_count
  local items = {}
  for i, key in ipairs(sorted_keys(value)) do items[i] = key .. "=" .. show(value[key]) end
  return "{" .. table.concat(items, ",") .. "}"
end

local ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

local function check_mask(row, fields, masked)
  assert((row.__mask ~= nil) == masked, "mask against __masked")
  if not masked then return end
  assert(#row.__mask == (#fields + 5) // 6, "length of the mask")
  local stored = {}
  for field in pairs(row) do stored[field] = true end
  for i, field in ipairs(fields) do
    local place = (i - 1) // 6 + 1
    local bits = ALPHABET:find(row.__mask:sub(place, place), 1, true) - 1
    assert((bits >> (i - 1) % 6 & 1 == 1) == (stored[field] == true), field)
  end
end

local dump <close> = assert(io.open(os.getenv("DUMP"), "w"))
for name in io.lines("names") do
  local dataset = load(name)
  local tags = getmetatable(dataset)
  local fields = sorted_keys(tags.__default)
  table.sort(fields, function(left, right) return left:lower() < right:lower() end)
  dump:write(name, " ", show(tags), "\n")
  for _, key in ipairs(sorted_keys(dataset)) do
    local row = dataset[key]
    check_mask(row, fields, tags.__masked)
    dump:write(name, "[", key, "] ", show(row))
    for _, field in ipairs(fields) do dump:write(" ", show(row[field])) end
    dump:write("\n")
  end
end
