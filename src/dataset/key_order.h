#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvik/base/bytes.h"
#include "orvik/base/number_text.h"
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

// The same for keys of another form. `is_string`, `number_of` (a double) and `text_of` read a key;
// `number_before` and `string_before` order two keys of one kind.
template <typename Key, typename IsString, typename NumberBefore, typename StringBefore,
          typename NumberOf, typename TextOf>
void SortKeys(std::span<Key> keys, IsString is_string, NumberBefore number_before,
              StringBefore string_before, NumberOf number_of, TextOf text_of) {
  const auto strings =
      std::partition(keys.begin(), keys.end(), [&](const Key& key) { return !is_string(key); });
  std::sort(keys.begin(), strings, number_before);
  std::sort(strings, keys.end(), string_before);
  if (strings == keys.begin() || strings == keys.end()) return;

  std::vector<Key> merged;
  merged.reserve(keys.size());
  auto number = keys.begin();
  auto string = strings;
  while (number != strings || string != keys.end()) {
    const bool number_first =
        string == keys.end() ||
        (number != strings && base::NumberText(number_of(*number)) <=
                                  base::AsciiLower(std::string_view(text_of(*string))));
    merged.push_back(std::move(number_first ? *number++ : *string++));
  }
  std::ranges::move(merged, keys.begin());
}

}  // namespace orvik::dataset
