local check = require "check"
local csv = require "std.csv"

local MARK = "\239\187\191"

local function load(text, utf8)
  check.write_file("in.csv", text)
  return csv.load("in.csv", utf8)
end

check.case("reading", function()
  for text, rows in pairs {
    ['a,"b,c",12,"0x10", 2.5 '] = { { "a", "b,c", 12, 16, 2.5 } },
    ["1,,3,\n,,"] = { { 1, "", 3, "" }, { "", "", "" } },
    ['"a""b"junk,c"d'] = { { 'a"b', 'c"d' } },
    ["a\\n\\\\n\\q\\"] = { { "a\n\\n\\q\\" } },
    ["a\r\n1\r\n \r\nunread"] = { { "a\r" }, { 1 } },
    [MARK .. "a"] = { { MARK .. "a" } },
    ["ab"] = {},
  } do
    check.equal(load(text), rows)
  end
  check.equal({ load(MARK .. "a", true), load("ab", true), csv.load("missing.csv") }, { { { "a" } }, {}, {} })
  check.raises("not a valid uf8 file!", load, "abc", true)
  check.raises('parse error at line(2): a,"b"",', load, 'fine\na,"b""')
end)

check.case("writing", function()
  local rows = { { "a,b", 'q"', "", "\n\t\\", 5.0, 0.1 }, { "x", true, "y" } }
  check.equal(select("#", csv.save("out.csv", rows, true)), 0)
  check.equal(check.read_file("out.csv"), MARK .. '"a,b","q""","",\\n\\t\\\\,5,0.1\nx,y')
end)

check.case("a failed save says so and leaves the file", function()
  local lines, result, message = check.printed(csv.save, "no/such/out.csv", {})
  check.equal({ lines, result }, { { message } })
  check.contains(message, "no/such/out.csv")
  check.write_file("out.csv", "old")
  check.raises("row 2 is no table", csv.save, "out.csv", { {}, "x" })
  check.equal(check.read_file("out.csv"), "old")
end)
