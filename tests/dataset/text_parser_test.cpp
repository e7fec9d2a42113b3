#include "orvik/dataset/text_parser.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "orvik/dataset/text_writer.h"

namespace orvik::dataset {
namespace {

// Numerals of every length from one digit to past what an integer holds, each with what may follow
// it, in a table and alone, where the text ends right after them. The reader takes digits a word at
// a time where the text goes on far enough, and one at a time near its end.
TEST(TableText, ReadsNumeralsOfEveryLengthAsTheInterpreterDoes) {
  std::vector<std::string> numerals;
  std::string digits;
  for (int length = 1; length <= 21; ++length) {
    digits += static_cast<char>('0' + (length * 7) % 10);
    numerals.push_back(digits);
    numerals.push_back("-" + digits);
    numerals.push_back(digits + ".5");
    numerals.push_back(digits + "e2");
  }
  for (const char* numeral : {"0", "007", "99999999", "9223372036854775807", "9223372036854775808",
                              "0x10", "-0x8000000000000000", "1e-3", ".25", "0.0"}) {
    numerals.emplace_back(numeral);
  }
  // Up to 15 digits around a point are read by a division, which must round as the interpreter's
  // reading does; more take the general way.
  for (const char* numeral : {"0.1", "0.3", "2.675", "1.005", "5.", "-0.0", "00.50", "0.1e1",
                              "123456.789012345", "9.99999999999999", "0.000000000000001", "4.35",
                              "1234567890.12345", "0.123456789012345", "0.1234567890123456"}) {
    numerals.emplace_back(numeral);
  }

  const lua::State state;
  const auto same_as_interpreter = [&](const std::string& text) {
    const lua::Value read = ParseValue(state, text);
    const lua::Value run = state.Compile("return " + text, "numerals").Call();
    EXPECT_EQ(WriteText(state, read), WriteText(state, run)) << text;
    if (!run.IsTable()) {
      EXPECT_TRUE(read == run && read.IsInteger() == run.IsInteger()) << text;
    }
  };
  std::string table = "{";
  for (const std::string& numeral : numerals) {
    same_as_interpreter(numeral);
    same_as_interpreter("{" + numeral + "}");
    table += numeral + (table.size() % 3 == 0 ? "," : " ,\n\t");
  }
  same_as_interpreter(table + "}");
}

// A short whole key in brackets, followed by " = ", is read without the general skips; any other
// spacing, a comment, or a key of another kind goes the general way.
TEST(TableText, ReadsKeysInBracketsAsTheInterpreterDoes) {
  const lua::State state;
  for (const char* text :
       {"{[5] = 1}", "{[5]= 1, [6] =2, [ 7 ] = 3, [8]\n=\n4}", "{[9]--[[ nine ]] = 9}",
        "{[12345678901] = 1, [0x10] = 2, [-3] = 3, [2.5] = 4, ['a'] = 5}", "{[2] = 1, 2}",
        "{[3] = {[4] = {}}}"}) {
    const std::string table = text;
    const lua::Value run = state.Compile("return " + table, "keys").Call();
    EXPECT_EQ(WriteText(state, ParseValue(state, table)), WriteText(state, run)) << table;
  }
  for (const char* text :
       {"{[1] == 2}", "{[1] = }", "{[1]] = 2}", "{[1 = 2}", "{[1] = 1, 1}", "{[1]", "{[1] = "}) {
    EXPECT_ANY_THROW(ParseValue(state, text)) << text;
  }
}

TEST(TableText, RefusesWhatCannotFollowANumeral) {
  const lua::State state;
  for (const char* text :
       {"{12345678x}", "{1234567y, 1}", "{1.2.3}", "12a", "{1234:      }", "{1234/      }"}) {
    EXPECT_ANY_THROW(ParseValue(state, text)) << text;
  }
}

}  // namespace
}  // namespace orvik::dataset
