/*
 * Turns sheets of comma-separated text into Lua dataset files and checks what they give when
 * loaded. Most tests take a sheet built on Heading through ExportSheet to the interpreter, then
 * compare values, table identity or compact text. The deepest lists and widest integers also go
 * through ParseDatasetFile, which must agree. Bad sheets are judged by their error message.
 */
#include "orvik/dataset/export.h"

#include <limits>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "orvik/dataset/file_reader.h"
#include "orvik/dataset/schema.h"
#include "orvik/dataset/text_writer.h"
#include "support/errors.h"

namespace orvik::dataset {
namespace {

using testing::HasSubstr;

// Five heading lines; the mask order is boom, code, Rate.
std::string Heading(bool masked) {
  return fmt::format(
      "masked,{}\nhash,{}\nfield,Rate,code,boom,#\ntype,number,text,list\ndefault,0.5,,{{}}\n",
      masked, HashString("codeRateboom"));
}

class Export : public testing::Test {
 protected:
  lua::Value Run(const std::string& sheet) {
    return state.Compile(ExportSheet(sheet, "t.csv"), "t").Call();
  }
  std::string Text(const lua::Value& value) {
    return WriteText(state, value, {.layout = Layout::kCompact});
  }

  const lua::State state;
};

TEST_F(Export, StoresAndMasksOnlyWhatDiffersFromTheDefaults) {
  // Row 1 equals the defaults once parsed (0.50 is 0.5), so only its mask is stored. In a mask
  // boom counts 1, code 2 and Rate 4: row -3 sets code and Rate, which is 6, written G; row 2 sets
  // boom and code, which is 3, written D. Text stays text, so 002060 keeps its zeros and
  // "{47.76,38}" does not become a list.
  const lua::Value dataset = Run(Heading(true) + R"(1,0.50,,{ },a remark
-3,2,002060,{}
2,0.5,"{47.76,38}","{{1,2.5}}"
)");
  EXPECT_EQ(
      Text(dataset),
      R"({{__mask="A"},{__mask="D",boom={{1,2.5}},code="{47.76,38}"},[-3]={Rate=2,__mask="G",code="002060"}})");
  EXPECT_EQ(Text(dataset.Metatable()),
            fmt::format(R"({{__default={{Rate=0.5,boom={{}},code=""}},__hash={},__masked=true}})",
                        HashString("codeRateboom")));
  EXPECT_EQ(dataset.Get(1).Get("Rate").AsNumber(), 0.5);
  // Six flags go into a character, the first one lowest: six set flags give 63, a slash, and the
  // remaining false and true give 2, a C.
  EXPECT_EQ(EncodeMask({true, true, true, true, true, true, false, true}), "/C");
}

TEST_F(Export, SharesEqualListsAndRowsButNeverARowWithAList) {
  const lua::Value dataset = Run(Heading(false) + R"(1,0.5,,{}
2,0.5,,{}
3,1,,"{{1,2},{}}"
4,2,,"{ {1, 2.0}, {} }"
5,3,,"{1,2}"
)");
  const auto boom = [&](int key) { return dataset.Get(key).Get("boom"); };
  EXPECT_TRUE(dataset.Get(1) == dataset.Get(2));
  // Table equality here means the same table. Lists are matched by value, so 2.0 counts as 2, and
  // nested lists take part: the list of row 5 is also the first item of rows 3 and 4, whose empty
  // second item is the default list.
  EXPECT_TRUE(boom(3) == boom(4) && boom(3).Get(1) == boom(5) && boom(3).Get(2) == boom(1));
  EXPECT_FALSE(boom(1).Metatable());
}

TEST_F(Export, SharedTablesPast190GoIntoOneTable) {
  for (const int lists : {190, 191, 400}) {
    std::string sheet = Heading(false);
    for (int key = 1; key <= 2 * lists; ++key) {
      // Each remainder occurs at two keys, so there are as many shared lists as the loop asks for,
      // while the differing Rate keeps the rows apart. With 191 lists one goes into the table,
      // with 400 it is 210.
      sheet += fmt::format("{0},{0},,{{{1}}}\n", key, key % lists);
    }
    const std::string file = ExportSheet(sheet, "t.csv");
    EXPECT_EQ(file.find(fmt::format("createtable( {}, 0 )", lists - 190)) != file.npos,
              lists > 190);
    const lua::Value dataset = Run(sheet);
    EXPECT_TRUE(dataset.Get(lists).Get("boom") == dataset.Get(2 * lists).Get("boom"));
    EXPECT_EQ(Text(dataset.Get(lists).Get("boom")), "{0}");
  }
}

TEST_F(Export, RefusesDefaultsTooDeepToCompileBesideManySharedTables) {
  std::string sheet = "masked,false\nhash,2059388342\nfield,a\ntype,list\ndefault,";
  // Neither part is too much alone: a list may nest 188 deep, and 400 shared lists load. Here a
  // default 70 deep meets 200 lists that two rows share, and since it is the finished file that
  // fails, the message names no line of the sheet.
  sheet += std::string(70, '{') + std::string(70, '}');
  for (int key = 0; key < 400; ++key) sheet += fmt::format("\n{},{{{}}}", key, key / 2);
  EXPECT_THAT(test::ErrorOf([&] { ExportSheet(sheet, "t.csv"); }),
              HasSubstr("t.csv: the dataset file would not load"));
}

TEST_F(Export, TheDeepestListLoadsBothWays) {
  const std::string deepest = std::string(188, '{') + std::string(188, '}');
  const std::string file = ExportSheet(Heading(false) + "1,1,," + deepest, "t.csv");
  for (const lua::Value& dataset :
       {state.Compile(file, "t").Call(), ParseDatasetFile(state, file, "t.lua")}) {
    EXPECT_EQ(Text(dataset.Get(1).Get("boom")), deepest);
  }
}

TEST_F(Export, TheWidestIntegersStayIntegersBothWays) {
  constexpr lua::Integer kLowest = std::numeric_limits<lua::Integer>::min();
  constexpr lua::Integer kHighest = std::numeric_limits<lua::Integer>::max();
  // Lua reads the decimal 9223372036854775808 as a float before the minus applies, so writing the
  // lowest integer out plainly would not bring an integer back.
  const std::string sheet =
      fmt::format("masked,false\nhash,{}\nfield,a\ntype,int\ndefault,0\n", HashString("a")) +
      "-9223372036854775808,9223372036854775807\n"
      "9223372036854775807,-9223372036854775808\n";
  const std::string file = ExportSheet(sheet, "t.csv");
  for (const lua::Value& dataset :
       {state.Compile(file, "t").Call(), ParseDatasetFile(state, file, "t.lua")}) {
    const lua::Value lowest = dataset.Get(kLowest).Get("a");
    const lua::Value highest = dataset.Get(kHighest).Get("a");
    // A float of the lowest value would convert to the same integer, so the kind is checked before
    // the value.
    ASSERT_TRUE(lowest.IsInteger() && highest.IsInteger());
    EXPECT_EQ(lowest.AsInteger(), kHighest);
    EXPECT_EQ(highest.AsInteger(), kLowest);
  }
  const std::string lists = ExportSheet(
      Heading(false) +
          R"(1,1,,"{-9223372036854775808,{-9223372036854775808},""-9223372036854775808""}")",
      "t.csv");
  for (const lua::Value& dataset :
       {state.Compile(lists, "t").Call(), ParseDatasetFile(state, lists, "t.lua")}) {
    const lua::Value list = dataset.Get(1).Get("boom");
    ASSERT_TRUE(list.Get(1).IsInteger() && list.Get(2).Get(1).IsInteger());
    EXPECT_EQ(list.Get(1).AsInteger(), kLowest);
    EXPECT_EQ(list.Get(2).Get(1).AsInteger(), kLowest);
    EXPECT_EQ(list.Get(3).AsString(), "-9223372036854775808");
  }
}

TEST_F(Export, ASheetSavedByASpreadsheetGivesTheSameBytes) {
  // Besides the byte order mark, quotes, CRLF, padding cells and blank last row, the columns and
  // rows stand in another order than in the plain sheet, so the output may depend on neither
  // order.
  const std::string saved = fmt::format(
      "\xEF\xBB\xBF\"masked\",TRUE,,,\r\nhash,{},,,\r\nfield,boom,code,Rate,\r\ntype,list,text,"
      "number,\r\n"
      "default,{{}},\"\",0.5,\r\n2,{{}},\"a\nb\",1,\r\n 1 ,\" {{1}} \",\"\"\"\", 2 ,\r\n,,,,\r\n",
      HashString("codeRateboom"));
  EXPECT_EQ(ExportSheet(saved, "t.csv"),
            ExportSheet(Heading(true) + "1,2,\"\"\"\",{1}\n2,1,\"a\nb\",{}", "t.csv"));
}

TEST_F(Export, ABadSheetIsRefusedWithFileLineAndField) {
  const std::string top = Heading(false);
  for (const auto& [text, error] : std::vector<std::pair<std::string, std::string>>{
           {top + "1,35o,,{}", R"(t.csv:6: Rate: expected a number, got "35o")"},
           {top + "1,inf,,{}", "t.csv:6: Rate: expected a number"},
           {top + "1,,,{}", "t.csv:6: Rate: expected a number"},
           {top + "1.5,1,,{}", "t.csv:6: key: expected a whole number"},
           {top + "1,1,,5", "t.csv:6: boom: expected a list"},
           {top + "1,1,,{1,2}", "t.csv:6: boom: in the list \"{1\""},
           {top + "1,1,\"a\nb\",{}\n1,1,,{}", "t.csv:8: key: duplicate key 1, first on line 6"},
           {top + "1,1", "t.csv:6: code: the row is short"},
           {top + "1,1,,{},remark,stray", "t.csv:6: column 6: expected no more cells"},
           {top + ",,,\n1,1,,{}", "t.csv:7: key: a row after the blank line 6"},
           {top + "1,1,\"open,{}", "t.csv:6: a quoted cell is not closed"},
           {"masked,false\nhash,1\nfield,a\ntype,int",
            "t.csv:2: hash: the sheet says 1, but its fields give 2059388342"},
           {"masked,false\nhash,1\nfield,a,a", "t.csv:3: a: duplicate field"},
           {"masked,false\nhash,1\nfield,__mask", "t.csv:3: __mask: names that begin"},
           {"masked,false\nhash,1\nfield,a\ntype,bool",
            "t.csv:4: a: expected int, number, text or list"},
           {"masked,maybe", "t.csv:1: masked: expected true or false"},
           {"", "t.csv:1: masked: "},
           {"mask", "t.csv:1: masked: "},
           {"masked,true\n", "t.csv:2: hash: this heading line is missing"},
           {"masked;false;;\nhash;1", "t.csv:1: masked: the cells are separated by semicolons"},
           {"\"masked\";\"false\"\n\"hash\";\"1\"",
            "t.csv:1: masked: the cells are separated by semicolons"},
           {"\xEF\xBB\xBFmasked\tfalse\nhash\t1",
            "t.csv:1: masked: the cells are separated by tabs"},
           {top + std::string("1,1,a\0b,{}", 10), "t.csv:6: the sheet holds a zero byte"},
           {top + "1,1,," + std::string(100'000, '{') + std::string(100'000, '}'),
            "t.csv:6: boom: in the list \"{{{{"},
           {top + "1,1,caf\xE9,{}",
            "t.csv:6: the sheet is not UTF-8 text (Latin-1, perhaps); save"},
           {std::string("\xFF\xFEm\0a\0", 6), "t.csv: the sheet is saved as UTF-16 text; save it"},
           {top + "1,1,," + std::string(189, '{') + std::string(189, '}'),
            "t.csv:6: boom: lists may nest 188 deep in a dataset file, this one 189"},
       }) {
    const std::string& sheet = text;
    EXPECT_THAT(test::ErrorOf([&] { ExportSheet(sheet, "t.csv"); }), HasSubstr(error));
  }
}

}  // namespace
}  // namespace orvik::dataset
