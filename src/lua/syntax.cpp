#include "orvik/lua/syntax.h"

#include "orvik/base/bytes.h"

namespace orvik::lua {

// Asked for every key that is read or written, hence the first cut by length.
bool IsKeyword(std::string_view word) {
  switch (word.size()) {
    case 2:
      return word == "do" || word == "if" || word == "in" || word == "or";
    case 3:
      return word == "and" || word == "end" || word == "for" || word == "nil" || word == "not";
    case 4:
      return word == "else" || word == "goto" || word == "then" || word == "true";
    case 5:
      return word == "break" || word == "false" || word == "local" || word == "until" ||
             word == "while";
    default:
      return word == "elseif" || word == "repeat" || word == "return" || word == "function";
  }
}

bool IsName(std::string_view text) { return base::IsIdentifier(text) && !IsKeyword(text); }

}  // namespace orvik::lua
