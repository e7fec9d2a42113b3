local check = require "check"
local tool = require "DatabaseTool"
tool.SetRegion("Korea")

local function load(name, text)
  local file = ("%s/%s.lua"):format(check.region_folder, name:gsub("%.", "/"))
  check.write_file(file, text)
  tool.Unload(name)
  return select(2, check.printed(tool.Load, name)), file
end

-- A shared-sub-table record for a list of tables.
local function sharing(tables, limit)
  local record = { name2value = true, tables = tables, tableIds = {}, ptr2ref = {}, maxLocalVariableNum = limit }
  limit = limit or 190
  for n, shared in ipairs(tables) do
    record.tableIds[n] = n
    record.ptr2ref[shared] = n <= limit and "__rt_" .. n or ("__rt[%d]"):format(n - limit)
  end
  return record
end

check.case("columns are excluded, and collapsed only with a pattern", function()
  local dataset = load("texts", [[return { {
    name = "base", name_eng = "a", name_cht = "b", level = 3, Level = 4, client_version = 5, Name_ENG = 6, _1desc_1_kor = 7
  } }]])
  assert(tool.TrimDataset(dataset, "no list") == dataset)
  for _, row in ipairs {
    { { "@_(CHT)$", "level" }, { name = "a", Level = 4, client = 5, Name_ENG = 6, desc_1 = 7 } },
    { { "@^(name)", "@level", "@(_)" }, { level = 3, Level = 4 } },
    { {}, dataset[1] },
  } do
    local trimmed = tool.TrimDataset(dataset, row[1])
    check.equal(trimmed, { row[2] })
    trimmed[1].level = "copies are writable"
  end
end)

check.case("shared tables come first, and rows refer to them unless trimmed", function()
  local inner = { 1 }
  local outer = { inner }
  local record = sharing({ inner, outer }, 1)
  record.postOutput = function(writer, name) writer.write("-- tail of ", name, "\n") end
  local head = "local __rt_1 = {\n\t1\n}\nlocal __rt = createtable and createtable( 1, 0 ) or {}\n"
    .. "__rt[1] = {\n\t__rt_1\n}\nlocal t = \n{\n\t[7] = {\n\t\tv = "
  local tail = "\n\t}\n}\n-- tail of t\n\nreturn t\n"
  local dataset = { [7] = { v = inner }, __name = "t" }
  check.equal(check.written(tool.TrimDatasetFile, dataset, {}, false, record), head .. "{\n\t\t\t1\n\t\t}" .. tail)
  check.equal(check.written(tool.TrimDatasetFile, dataset, nil, false, record), head .. "__rt_1" .. tail)
  check.equal(check.written(tool.TrimDatasetFile, dataset, nil, false, record), head .. "__rt_1" .. tail)
  assert(dataset.__name == "t", "a dataset keeps its names and can be written again")
end)

check.case("a written file loads again", function()
  for _, name in ipairs { "a.b", "end", "9lives", "pairs" } do
    local dataset, file = load(name, [[return { { text = "\v\f", big = 123456789012345678, ["a b"] = 1 } }]])
    tool.TrimDatasetFile(dataset, nil, true)
    check.equal(dofile(file), { { text = "\v\f", big = 123456789012345678, ["a b"] = 1 } })
  end
end)

check.case("long lists fit the compiler's registers beside 190 shared tables", function()
  local shared, long, rows = {}, {}, {}
  for n = 1, 200 do shared[n], long[n] = { n }, { n, { n } } end
  for n = 1, 60 do rows[n] = { long = long, shared = shared[n + 140] } end
  local dataset = table.move(rows, 1, #rows, 1, { __name = "crowded", __sourcefile = "crowded.lua" })
  tool.TrimDatasetFile(dataset, nil, true, sharing(shared))
  check.equal(dofile("crowded.lua"), rows)
end)

check.case("a failed write loses neither the file nor the dataset's names", function()
  local failing_hook = { postOutput = function() error("hook failed") end }
  local broken_tail = { postOutput = function(writer) writer.write("local tail = {") end }
  for _, row in ipairs {
    { "return { { x = 1 / 0 } }", "cannot hold the number inf" },
    { "return { { x = 0 / 0 } }", "cannot hold the number" },
    { "return { {} }", "hook failed", failing_hook },
    { "return { {} }", "would not load", broken_tail },
    { "return { { x = 1 } }", "would not load", { ptr2ref = { [1] = "not a name" } } },
    { "return { {} }", "no table for the id 5", { name2value = true, tables = {}, tableIds = { 5 } } },
  } do
    local dataset, file = load("precious", row[1])
    check.raises(row[2], tool.TrimDatasetFile, dataset, nil, true, row[3])
    check.equal({ check.read_file(file), dataset.__name, dataset.__sourcefile }, { row[1], "precious", file })
  end
  check.raises("no __sourcefile", tool.TrimDatasetFile, { __name = "t" }, nil, true)
  check.raises("cannot write /no/such/t.lua", tool.TrimDatasetFile, { __sourcefile = "/no/such/t.lua" }, nil, true)
end)

check.case("shared tables that a file names before it writes them are refused", function()
  local dataset, file = load("ordered", "return { { x = { 1 }, y = { 2 } } }")
  local x, y = dataset[1].x, dataset[1].y
  local outer = { x }
  local backwards = { name2value = true, tables = { outer, x }, tableIds = { 1, 2 },
    ptr2ref = { [outer] = "__rt_1", [x] = "__rt_2" } }
  for _, row in ipairs {
    { backwards, '"__rt_2"' },
    { { ptr2ref = { [y] = "__rt_1" } }, '"__rt_1"' },
  } do
    check.raises(row[2], tool.TrimDatasetFile, dataset, nil, true, row[1])
    check.equal(check.read_file(file), "return { { x = { 1 }, y = { 2 } } }")
  end
  tool.TrimDatasetFile(dataset, nil, true, sharing({ x, outer }))
  tool.TrimDatasetFile(dataset, nil, true, sharing({ x, outer }))
  check.equal(dofile(file), { { x = { 1 }, y = { 2 } } })
end)

check.case("a file writer indents each call and starts its file anew", function()
  check.write_file("out.txt", "old")
  check.raises("invalid file mode", tool.CreateFileWriter, "out.txt", "q")
  check.equal(check.read_file("out.txt"), "old")
  local writer = tool.CreateFileWriter("out.txt", "a")
  writer.indent()
  writer.indent(2)
  writer.outdent(5)
  writer.write("a\nb", 1)
  writer.outdent(2)
  writer.write("c")
  check.equal(check.read_file("out.txt"), "old", "the old file stays until the writer closes")
  writer.close()
  check.equal(check.read_file("out.txt"), "\t\t\ta\nb1\tc")
  check.raises("closed", writer.write, "late")
  tool.CreateFileWriter("out.txt", "w").write("unclosed")
  collectgarbage()
  check.equal(check.read_file("out.txt"), "unclosed", "a writer that is collected replaces its file")

  check.raises("CreateFileWriter: cannot write /no/such/file: No such file", tool.CreateFileWriter, "/no/such/file", "w")
  local long = ("n"):rep(250)
  local writer = tool.CreateFileWriter(long, "w")
  writer.write("long")
  writer.close()
  check.equal(check.read_file(long), "long", "a draft's name fits beside a long one")
  local full = tool.CreateFileWriter("/dev/full", "w")
  full.write("x")
  check.raises("No space left", full.close)
end)

check.case("errors name the operation, the argument and the key", function()
  local dataset = load("named", "return { { name_cht = 1 } }")
  check.raises('TrimDataset: the exclude key "@(cht" is no pattern', tool.TrimDataset, dataset, { "@(cht" })
  local writer = tool.CreateFileWriter()
  check.raises("FileWriter.write: argument #2: expected a string or a number, got a table", writer.write, "d", {})
  for _, row in ipairs {
    { writer.indent, "x", 'FileWriter.indent: argument #1: expected a whole number of tabs, got "x"' },
    { writer.indent, 1e308, "FileWriter.indent: argument #1: expected a whole number of tabs, got 1e+308" },
    { writer.outdent, 0 / 0, "FileWriter.outdent: argument #1: expected a whole number of tabs, got" },
    { tool.CreateFileWriter, "", "CreateFileWriter: argument #1: the file name is empty", "w" },
  } do
    check.raises(row[3], row[1], row[2], row[4])
  end
  local saved
  tool.TrimDatasetFile(dataset, nil, true, { postOutput = function(kept) saved = kept end })
  check.raises("FileWriter.write: the writer is closed", saved.write, "late")
  check.raises('"__rt_1"', check.written, tool.TrimDatasetFile, dataset, nil, false, { ptr2ref = { [dataset[1]] = "__rt_1" } })
  local saved = Database
  Database = 5
  check.raises('DatabaseTool.Load("named"): the global Database is a number (5)', tool.Load, "named")
  Database = { loaded = "x" }
  check.raises('the global Database.loaded is a string', tool.Load, "named")
  Database = saved
end)
