#pragma once

#include <span>
#include <string>

#include "orvik/lua/value.h"

namespace orvik::dataset {

// A number or string key of a table.
struct TableKey {
  bool is_string() const { return number.IsNil(); }
  lua::Arg AsArg() const { return is_string() ? lua::Arg(text) : lua::Arg(number); }

  lua::Value number;
  std::string text;
};

// The order of table text: numbers by value, strings by bytes, and a number beside a string as
// text in lower case. That rule has cycles (2 < 10 < "1a" < 2), so each kind is sorted alone
// and the two runs are merged, which follows the rule wherever it is consistent.
void SortKeys(std::span<TableKey> keys);

}  // namespace orvik::dataset
