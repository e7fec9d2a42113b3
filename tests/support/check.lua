-- Assertions and fixtures for the script tests.
local check = {}

local function show(value, depth)
  if type(value) == "string" then return ("%q"):format(value) end
  if type(value) ~= "table" or depth == 6 then return tostring(value) end
  local items = {}
  for key, item in pairs(value) do
    items[#items + 1] = ("[%s]=%s"):format(show(key, 6), show(item, (depth or 0) + 1))
  end
  table.sort(items)
  return "{" .. table.concat(items, ", ") .. "}"
end

local function own_entries(value)
  local entries = {}
  for key, item in pairs(value) do entries[key] = item end
  return entries
end

local function same(left, right)
  if type(left) ~= "table" or type(right) ~= "table" then
    return left == right and (type(left) ~= "number" or math.type(left) == math.type(right))
  end
  left, right = own_entries(left), own_entries(right)
  for key, item in pairs(left) do
    if not same(item, right[key]) then return false end
  end
  for key in pairs(right) do
    if left[key] == nil then return false end
  end
  return true
end

-- Runs one named case; the first failure ends the file.
function check.case(name, body)
  local ok, failure = xpcall(body, debug.traceback)
  if not ok then error(("%s: %s"):format(name, failure), 0) end
end

-- Compares tables by their own entries, and tells 1 from 1.0.
function check.equal(actual, expected, about)
  if not same(actual, expected) then
    error(("%s\n  expected %s\n       got %s"):format(about or "", show(expected), show(actual)), 2)
  end
end

function check.contains(text, part)
  if not tostring(text):find(part, 1, true) then
    error(("expected %s in %s"):format(show(part), show(text)), 2)
  end
end

-- Calls `body`, which must raise an error that holds `part`.
function check.raises(part, body, ...)
  local ok, failure = pcall(body, ...)
  if ok then error(("expected an error with %s"):format(show(part)), 2) end
  check.contains(failure, part)
end

local function capture(holder, name, sink, body, ...)
  local original = holder[name]
  holder[name] = sink
  local results = table.pack(pcall(body, ...))
  holder[name] = original
  if not results[1] then error(results[2], 0) end
  return table.unpack(results, 2, results.n)
end

-- The lines that `body` prints, then its results.
function check.printed(body, ...)
  local lines = {}
  return lines, capture(_G, "print", function(line) lines[#lines + 1] = line end, body, ...)
end

-- The text that `body` writes to standard output.
function check.written(body, ...)
  local pieces = {}
  capture(io, "write", function(text) pieces[#pieces + 1] = text end, body, ...)
  return table.concat(pieces)
end

-- Runs a module again and answers its value.
function check.fresh(name)
  package.loaded[name] = nil
  return (require(name))
end

function check.read_file(path)
  local file <close> = assert(io.open(path, "rb"))
  return file:read("a")
end

function check.write_file(path, text)
  assert(os.execute(("mkdir -p '%s'"):format(path:match("^(.*)/") or ".")))
  local file <close> = assert(io.open(path, "wb"))
  assert(file:write(text))
end

check.root = arg[1]
check.region_folder = check.root .. "/Assets/StreamingAssets/Database/Korea"
check.script_folder = check.root .. "/Assets/StreamingAssets/LuaRoot"

return check
