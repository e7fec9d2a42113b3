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

  const lua::State state;
  const auto same_as_interpreter = [&](const std::string& text) {
    const lua::Value read = ParseValue(state, text);
    const lua::Value run = state.Compile("return " + text, "numerals").Call();
    EXPECT_EQ(WriteText(state, read), WriteText(state, run)) << text;
  };
  std::string table = "{";
  for (const std::string& numeral : numerals) {
    same_as_interpreter(numeral);
    same_as_interpreter("{" + numeral + "}");
    table += numeral + (table.size() % 3 == 0 ? "," : " ,\n\t");
  }
  same_as_interpreter(table + "}");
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
