#pragma once

#include <optional>
#include <string_view>

#include "orvik/lua/context.h"

// The interpreter's string patterns. A malformed pattern throws ScriptError.
namespace orvik::lua {

struct Match {
  size_t begin = 0;  // a byte offset, from 0
  size_t end = 0;    // one past the last byte
  bool has_capture = false;
};

// The first match in the string `text` at or after the offset `from`.
std::optional<Match> FindPattern(const Value& text, std::string_view pattern, size_t from = 0);

// The number of matches that do not overlap.
Integer CountMatches(const Value& text, std::string_view pattern);

}  // namespace orvik::lua
