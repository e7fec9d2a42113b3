-- A tool script: writes a dataset as CSV, with the defaults filled in.
--   orvik run examples/dataset_to_csv.lua PROJECT-ROOT DATASET FILE
local tool = require "DatabaseTool"
local csv = require "std.csv"

local name, file = arg[2], arg[3]
assert(name and file, "usage: orvik run dataset_to_csv.lua PROJECT-ROOT DATASET FILE")

local function sorted_keys(record, key_type)
  local keys = {}
  for key in pairs(record) do
    if type(key) == key_type then keys[#keys + 1] = key end
  end
  table.sort(keys)
  return keys
end

tool.SetRegion("Korea")
local dataset = tool.Load(name)
local fields = sorted_keys(getmetatable(dataset).__default, "string")

local lines = { { "key", table.unpack(fields) } }
for _, key in ipairs(sorted_keys(dataset, "number")) do
  local line = { key }
  for _, field in ipairs(fields) do
    local value = dataset[key][field]
    line[#line + 1] = type(value) == "table" and tool.SerializeTable(value, true, true) or value
  end
  lines[#lines + 1] = line
end

local _, failure = csv.save(file, lines)
assert(not failure, failure)
print(("%d rows of %s written to %s"):format(#lines - 1, name, file))
