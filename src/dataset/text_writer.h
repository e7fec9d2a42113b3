#pragma once

#include <string>
#include <string_view>

#include "orvik/base/number_text.h"
#include "orvik/lua/context.h"

namespace orvik::dataset {

enum class Dialect {
  // Reads back by evaluation: integers with all their digits, infinities and NaN as 1/0, -1/0 and
  // 0/0.
  kTableText,
  // Table text that dataset files may hold: as kTableText, but infinities and NaN are refused.
  kFile,
  kDictionary,
};

enum class Layout { kLines, kOneLine, kCompact };

struct TextOptions {
  Dialect dialect = Dialect::kTableText;
  Layout layout = Layout::kLines;
  base::NumberFormat number_format;
  int depth = 0;

  // A table from values to the names written in their place, or nil.
  lua::Value names;
  // A table that is written in full although it has a name.
  lua::Value spelled_out;

  // For kFile: how many local variables are live where the text stands.
  int live_locals = 0;
};

// The text of any value. Rows show their own fields, and functions are left out. Throws on a cycle
// and on absurd depth.
std::string WriteText(lua::Context context, const lua::Value& value,
                      const TextOptions& options = {});

// The same into `text`, whose room is used again.
void WriteText(lua::Context context, const lua::Value& value, const TextOptions& options,
               std::string& text);

// A string literal, quotes included.
std::string EncodeEscapeString(std::string_view text, Dialect dialect);

}  // namespace orvik::dataset
