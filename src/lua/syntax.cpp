#include "orvik/lua/syntax.h"

#include <algorithm>
#include <array>

#include "orvik/base/bytes.h"

namespace orvik::lua {

bool IsKeyword(std::string_view word) {
  static constexpr auto kKeywords = std::to_array<std::string_view>(
      {"and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
       "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
       "repeat",   "return", "then", "true", "until",  "while"});
  return std::ranges::any_of(kKeywords, [word](std::string_view keyword) {
    return keyword.size() == word.size() && keyword.front() == word.front() && keyword == word;
  });
}

bool IsName(std::string_view text) { return base::IsIdentifier(text) && !IsKeyword(text); }

}  // namespace orvik::lua
