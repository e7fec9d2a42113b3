#include "orvik/lua/pattern.h"

namespace orvik::lua {

std::optional<Match> FindPattern(const Value& text, std::string_view pattern, size_t from) {
  const std::vector<Value> found = text.Get("find").CallForAll({text, pattern, from + 1});
  if (found.size() < 2) return std::nullopt;
  return Match{.begin = static_cast<size_t>(found[0].AsInteger() - 1),
               .end = static_cast<size_t>(found[1].AsInteger()),
               .has_capture = found.size() > 2};
}

Integer CountMatches(const Value& text, std::string_view pattern) {
  return text.Get("gsub").CallForAll({text, pattern, ""}).at(1).AsInteger();
}

}  // namespace orvik::lua
