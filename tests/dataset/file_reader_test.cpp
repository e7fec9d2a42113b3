/*
 * Holds the dataset reader to one standard: what it makes of a file must match what the
 * interpreter gets by running it. ParseDatasetFile is tried on texts in memory and ReadDataset on
 * files in a scratch folder, with a compiled run in the same Lua state to compare. Describe and
 * DescribeLoaded turn both results into text, hooks included. Input that cannot be followed, or is
 * no file, must give an error.
 */
#include "orvik/dataset/file_reader.h"

#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "orvik/base/file.h"
#include "orvik/dataset/rows.h"
#include "orvik/dataset/text_writer.h"
#include "support/errors.h"
#include "support/scratch.h"

namespace orvik::dataset {
namespace {

// The rows, the tags, and each row's hooks.
std::string Describe(const lua::Value& dataset) {
  const lua::Context context = dataset.context();
  const lua::Value row_hooks = context.NewTable();
  // Hooks are listed under their row's key, so a row with the wrong ones shows up even if its own
  // content is right.
  for (const auto& [key, row] : dataset.Entries()) row_hooks.RawSet(key, row.Metatable());
  return WriteText(context, context.NewList({dataset, row_hooks, dataset.Metatable()}));
}

TEST(DatasetFile, ReadsAsTheInterpreterRunsItWhateverItsWording) {
  // The hexadecimal numeral wraps round to the lowest integer. createtable is tested before use,
  // so the line also runs where it does not exist. The tables form a chain: __rt[2] holds __rt[1],
  // which holds __rt_1.
  const std::string rows = R"(-- shared tables
local __rt_1={1,-2.5,"a\tb",0x8000000000000000,9223372036854775807}local __rt = createtable and createtable( 2, 0 ) or {}
__rt[1] = { __rt_1, {} } __rt[ 2 ]={ list = __rt[1] };
local t = { __rt[2], {}, [0] = __rt[2], [-4] = { ["1st"] = true; __mask = 'B', }, }
--[==[ defaults ]==] local __default_values = { list = __rt_1, level = 1 }
)";
  // The tails give the rows one shared table of hooks, written whole or filled in step by step, a
  // fresh table for each row, or none. Where t[1] gets new hooks after the loop, t[0] gets them
  // too, being the same table, while t[-5] stays plain because the loop has already run.
  for (
      const char* tail : {
          R"(local base={__index=__default_values,__newindex=function()error("Attempt to modify read-only table")end}
              for k,v in pairs(t)do setmetatable(v,base)end base.__metatable=false
              setmetatable(t,{__default=__default_values,__hash=5,__masked=false})return t)",
          R"(do
                local function refuse(row, key) if row then error("no end", 2) end end
                local hooks = { __newindex = refuse }
                hooks.__index = __default_values
                for key, row in next, t do
                  if type(row) == "table" then setmetatable(row, hooks); end
                end
                hooks["__metatable"] = false
              end
              local tags = { __masked = true, __hash = 5, __default = __default_values }
              return setmetatable(t, tags);)",
          R"(do
                local base
                base = { __index = __default_values }
                function base:__newindex() error "Attempt to modify read-only table" end
                for k, v in next, t, nil do
                  if type(v) == 'table' then t[k] = setmetatable(v, base) end;
                end
                t = setmetatable(t, { __default = __default_values, __hash = 5, __masked = false })
                return t
              end)",
          "for k in pairs(t) do setmetatable(t[k], { __index = __default_values }) end return t",
          // Rows changed after the loop keep what the change gave them.
          R"(local base = { __index = __default_values }
             for _, row in pairs(t) do setmetatable(row, base) end
             setmetatable(t[1], { __index = {} }) t[-5] = {}
             return setmetatable(t, {}))",
          "return t",
      }) {
    const lua::State state;
    const lua::Value read = ParseDatasetFile(state, rows + tail, "t.lua");
    EXPECT_EQ(Describe(read), Describe(state.Compile(rows + tail, "t.lua").Call())) << tail;
    // Both keys were given __rt[2], and one table must not come back as two equal ones.
    EXPECT_TRUE(read.RawGet(0) == read.RawGet(1));
  }
}

TEST(DatasetFile, RefusesWhatItCannotFollowAndSaysWhere) {
  std::string deep_index = "local t = {}\nreturn ";
  // Following this with a call for each level could exhaust the stack, so it has to end in an
  // error.
  for (int i = 0; i < 100'000; ++i) deep_index += "t[";
  for (const auto& [text, error] : std::vector<std::pair<std::string, std::string>>{
           {"local t = {\n{a = 1}\n{}}", R"(t.lua:3: expected "," or "}", got "{}}")"},
           {"local t = {__rt_1}", R"(t.lua:1: unknown name "__rt_1")"},
           {"local __rt = {}\nreturn {__rt[1]}", "t.lua:2: __rt[1] is not set"},
           {"local t = {}", "t.lua:1: the file does not return its dataset"},
           {"local a\nreturn {a, 1}", R"(t.lua:2: "a" is not set)"},
           {"do return {}", R"(t.lua:1: expected "end")"},
           {"return 5", "t.lua:1: expected a table, got a number"},
           {"return {} print(1)", "t.lua:1: expected the end of the text"},
           {"local t = {} for k, v in pairs(t) do v.x = 1 end", R"(expected "setmetatable")"},
           {"return {{f = function() end}}", "the only function of a dataset file"},
           {deep_index, "t.lua:2: values are nested too deep"},
       }) {
    const lua::State state;
    const std::string& file = text;
    EXPECT_THAT(test::ErrorOf([&] { ParseDatasetFile(state, file, "t.lua"); }),
                testing::HasSubstr(error));
  }
}

// Everything a loaded dataset holds, hidden hooks included, with each table named by where it is
// first met, so that tables shared between rows show; functions only as such.
constexpr const char* kDescribeLoaded = R"(
  local names, count, describe = {}, 0, nil
  local function order(a, b)
    if type(a) ~= type(b) then return type(a) < type(b) end
    return type(a) == "number" and a < b or tostring(a) < tostring(b)
  end
  function describe(value)
    if type(value) == "function" then return "function" end
    if type(value) ~= "table" then return ("%q"):format(value) end
    if names[value] then return "@" .. names[value] end
    count = count + 1
    names[value] = count
    local keys, parts = {}, {}
    for key in next, value do keys[#keys + 1] = key end
    table.sort(keys, order)
    for _, key in ipairs(keys) do
      parts[#parts + 1] = describe(key) .. "=" .. describe(rawget(value, key))
    end
    return ("#%d{%s}#%d<%s>"):format(count, table.concat(parts, ","), rawlen(value),
                                     describe(debug.getmetatable(value)))
  end
  return describe(...)
)";

std::string DescribeLoaded(const lua::Value& dataset) {
  // The script runs in the dataset's own state, since a table cannot pass to another. Running it
  // anew for each call restarts the numbering, so equal datasets give equal text. For { a, a } the
  // outer table is 1 and a is 2, so the second a prints as @2, which a separate but equal table
  // would not. debug.getmetatable sees past __metatable = false.
  const lua::Value describe = dataset.context().Compile(kDescribeLoaded, "describe");
  return std::string(describe.Call({dataset}).AsString());
}

// The reader seals a large file's rows as it reads them, on the guess that the rest of the file
// only hooks and returns them as our writer's files do; anything else turns them back into the
// plain tables that the file wrote. Either way the dataset is the one that the script loader gives.
TEST(DatasetFile, LoadsAsTheScriptLoaderWhetherRowsAreSealedAsTheyAreRead) {
  // Keys 11 and 12 share a row, key 1 has a row with list items, and key 13 holds a string. The
  // table under x is also the cost of other rows, so the hooks it gets as a row must show there as
  // well.
  const std::string rows = R"(
local __rt_1 = { 3, 50 }
local __rt_2 = { __mask = "B", cost = __rt_1 }
local t =
{
  [10] = { __mask = "D", cost = __rt_1, level = 5 },
  [11] = __rt_2,
  [12] = __rt_2,
  { 7, 8, name = "with a list" },
  [13] = "no row",
  [14] = { props = { { 5, 1 }, { 6, 2 } } },
  x = __rt_1,
}
local __default_values = { cost = {}, level = 1 }
)";
  const std::string refusal = R"(function() error("Attempt to modify read-only table") end)";
  const std::string record = "{ __index = __default_values, __newindex = " + refusal + " }";
  // The type test passes over the string at key 13, which setmetatable would refuse.
  const std::string loop =
      "for _, row in pairs(t) do if type(row) == 'table' then setmetatable(row, base) end end\n";
  const std::string tags = "setmetatable(t, { __default = __default_values, __hash = 5 })\n";
  // __metatable is set only after the loop. Rows 11 and 12 are one table that the loop hooks
  // twice, and setmetatable raises an error on a table whose hooks already hold __metatable, even
  // as false.
  const std::string standard =
      "do local base = " + record + "\n" + loop + "base.__metatable = false end\n" + tags;
  // Also a table of tables, but written before the dataset, so the first such table in the file is
  // not the one returned.
  const std::string other_first = "local other = { { a = 1 }, [2] = { b = 2 } }\n";
  // The bodies to be turned back depart from the usual file in one way or another: hooks completed
  // in steps, given an extra key or changed after the loop, a row taken out, added or hooked
  // again, t wrapped in another table, or t serving as the hooks of its own rows.
  for (const std::string& body : {
           // Sealed as read.
           rows + standard + "return t",
           rows + "local alias = t\n" + standard + "return alias",
           // Turned back.
           other_first + rows + "t.other = other\n" + standard + "return t",
           rows + "local base = { __index = __default_values }\nbase.__newindex = " + refusal +
               "\n" + loop + tags + "return t",
           rows + "local base = { __index = __default_values, __newindex = " + refusal +
               ", [1] = 1 }\n" + loop + "return t",
           rows + "local base = " + record + "\n" + loop + "base.__gc = false\nreturn t",
           rows + "local first = t[10]\n" + standard + "return t",
           rows + "t[15] = { level = 2 }\n" + standard + "return t",
           rows + "local base = " + record + "\n" + loop +
               "setmetatable(t[10], { __index = {} })\nreturn t",
           rows + "do local base = { __index = __rt_1 }\n" + loop + "end\nlocal base = " + record +
               "\n" + loop + tags + "return t",
           rows + "local base = " + record + "\nfor k, row in next, t do if type(row) == 'table' " +
               "then setmetatable(row, setmetatable(base, {})) end end\nreturn t",
           rows + standard + "return setmetatable({ t = t }, { __index = t })",
           rows + "local t = { [1] = t }\n" + standard + "return t",
           "local t = { a = { x = 1 }, __newindex = " + refusal + " }\n" +
               "for _, row in pairs(t) do if type(row) == 'table' then setmetatable(row, t) end " +
               "end\nreturn t",
       }) {
    // A file this large has the collector wait, and only then are rows sealed as they are read.
    for (const std::string& text : {body, "--" + std::string(size_t{1} << 20, '-') + "\n" + body}) {
      // The padding is a single comment line, so both texts hold the same dataset and differ only
      // in size and line numbers.
      const test::ScratchFolder folder;
      const std::string file = DatasetFile(folder.path(), "t");
      base::UpdateFile(file, text);
      const lua::State state;
      const lua::Value run = state.Compile(text, "t").Call();
      // Running the text alone is not all that loading does, so this step is applied before the
      // two are compared.
      FinishDataset(run, "t", file);
      EXPECT_EQ(DescribeLoaded(ReadDataset(state, folder.path(), "t")), DescribeLoaded(run))
          << body;
    }
  }
}

// A folder, a pipe or nothing where the file should be is no dataset, and is never opened: a pipe
// would wait for a writer.
TEST(DatasetFile, WhatIsNoFileIsNoDataset) {
  const test::ScratchFolder folder;
  std::filesystem::create_directory(folder.path() + "/folder.lua");
  // Asserted, because without the pipe its name would simply be missing, and the case would pass
  // without testing a pipe.
  ASSERT_EQ(mkfifo((folder.path() + "/pipe.lua").c_str(), 0600), 0);
  const lua::State state;
  for (const char* name : {"folder", "pipe", "missing"}) {
    EXPECT_THAT(test::ErrorOf([&] { ReadDataset(state, folder.path(), name); }),
                testing::StartsWith(fmt::format("no such dataset \"{}\": no file", name)));
  }
}

}  // namespace
}  // namespace orvik::dataset
