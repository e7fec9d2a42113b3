local check = require "check"
local xstr = require "std.xstr"

check.case("results", function()
  for _, row in ipairs {
    { "trim", { " a b\t" }, { "ab\t" } },
    { "capitalize", { "abC" }, { "AbC" } }, { "capitalize", { "" }, { "" } },
    { "count", { "banana", "a", 3, 5 }, { 1 } }, { "count", { "aaaaa", "aa", nil, 100 }, { 2 } },
    { "count", { "a1b22", "%d", -2 }, { 2 } },
    { "startswith", { "abc", "" }, { true } }, { "startswith", { "abc", "b" }, { false } },
    { "endswith", { "name.txt", "txt" }, { true } }, { "endswith", { "a1", "d%" }, { true } },
    { "expendtabs", { "a\tb" }, { "a        b" } }, { "expendtabs", { "a\tb", 0 }, { "ab" } },
    { "isalnum", { "aZ9" }, { true } }, { "isalpha", { "a\233" }, { false } },
    { "isdigit", { "" }, { true } }, { "islower", { "a b" }, { false } }, { "isupper", { "AZ" }, { true } },
    { "join", { "abc", "--" }, { "a--b--c" } }, { "join", { "", "-" }, { "" } },
    { "lower", { "AZ [\200" }, { "az [\200" } }, { "upper", { "az {\230" }, { "AZ {\230" } },
    { "partition", { "a12b", "%d+" }, { "a", "12", "b" } }, { "partition", { "=ab", "=" }, { "", "=", "ab" } },
    { "partition", { "ab=", "=" }, { "ab=", "", "" } },
    { "zfill", { "7", 3 }, { "007" } }, { "zfill", { "1234", 3 }, { "1234" } }, { "zfill", { "7" }, { "7" } },
    { "ljust", { "ab", "5", "0" }, { "000ab" } }, { "rjust", { "ab", 4, "xy" }, { "abxyxy" } },
    { "center", { "ab", 5, false }, { " ab  " } }, { "center", { "ab", "wide" }, { "ab" } },
    { "split", { "a//b/", "/" }, { { "a", "", "b", "" } } }, { "split", { "a--b", "--" }, { { "a", "-b" } } },
    { "lower", {}, { nil, "the string parameter is nil" } },
    { "join", { "a" }, { nil, "the string or the sub-string parameter is nil" } },
    { "startswith", { nil, "a" }, { nil, "the string or the sub-stirng parameter is nil" } },
  } do
    check.equal({ xstr[row[1]](table.unpack(row[2], 1, 4)) }, row[3], row[1])
  end
end)

check.case("errors", function()
  check.raises("bad argument #2", xstr.split, "a")
  check.raises("matches the empty string", xstr.split, "a b", " *")
  check.raises("malformed pattern", xstr.count, "a", "[")
  check.raises("too large", xstr.center, "a", math.maxinteger)
end)

check.case("every operation is listed, and every example in the help is true", function()
  local listed = 0
  for name in check.printed(xstr.dir)[1]:gmatch("%a+") do
    listed = listed + 1
    assert(xstr[name], name)
    local help = check.printed(xstr.help, xstr, name)[1]
    if name == "split" then
      check.equal(help, "nil")
    elseif name ~= "dir" and name ~= "help" then
      local example, output = help:match("^[^\n]+\n  [\128-\255]+\n  (.*) %-%-> (.*)$")
      local results = { load("return " .. example, name, "t", { xstr = xstr })() }
      for i, result in ipairs(results) do results[i] = tostring(result) end
      check.equal(table.concat(results, " "), output)
    end
  end
  check.equal(listed, 22)
end)
