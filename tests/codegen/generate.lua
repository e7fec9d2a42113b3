-- Adds readers for every combination of options to those of `orvik readers`, and the field ids
-- that all of them need. The arguments after the project root are the names of all datasets.
local check = require "check"
local tool = require "DatabaseTool"
tool.SetRegion("Korea")

local function generate(dataset, class, contain_id, cache, name_key, sweeping)
  tool.GenCSharpDefine(dataset, class, contain_id, cache, name_key, true, sweeping, 30)
end

local function with_whole_rows(name, dropped_field)
  local dataset = tool.Load(name)
  local whole = { __name = name }
  for key, row in pairs(dataset) do
    if type(row) == "table" then
      whole[key] = {}
      for field in pairs(getmetatable(dataset).__default) do
        if field ~= dropped_field then whole[key][field] = row[field] end
      end
    end
  end
  return whole
end

-- Sheets have number keys only.
check.write_file(check.region_folder .. "/words.lua", [[
local rows = { sea = { name = "blue", size = 3 }, ["0"] = { name = "none", size = 1 } }
return setmetatable(rows, { __default = {}, __hash = 0, __masked = true })
]])

for prefix, dataset in pairs({ Goods = with_whole_rows("goods"), Words = tool.Load("words") }) do
  for suffix, contain_id in pairs({ [""] = false, WithId = true }) do
    generate(dataset, prefix .. "Plain" .. suffix, contain_id)
    generate(dataset, prefix .. "Cached" .. suffix, contain_id, true)
    generate(dataset, prefix .. "Named" .. suffix, contain_id, true, "name")
    generate(dataset, prefix .. "Swept" .. suffix, contain_id, true, nil, true)
  end
end
generate(with_whole_rows("goods", "drops"), "Outdated")
generate(with_whole_rows("awkward"), "lock", false, true, "Dataset")
generate({ __name = 'odd "na\\me"\n', { flag = true, size = 1, [""] = 2 }, { size = {} } })
generate({ __name = "later", { await = 1, set_await = 2, set_id = 3 } }, "async", true)
generate({ __name = "load", { ["c d"] = 1, c_d = 2, ["e f"] = {}, class = {} } })

local ids = tool.DatasetFieldNameBank
for position = 2, #arg do
  for field in pairs(getmetatable(tool.Load(arg[position])).__default) do
    if field:find("^[%w_]+$") then ids[field] = ids[field] or field end
  end
end
local file = tool.CreateFileWriter(tool.DatabaseCodeRoot .. "/FieldIds.cs", "w")
file.write("public static partial class DBCache\n{\n")
for id, name in pairs(ids) do
  file.write(('\tpublic static readonly FieldId FID_%s = new FieldId { Name = "%s" };\n'):format(id, name))
end
file.write("}\n")
file.close()
