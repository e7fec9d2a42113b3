#include "orvik/dataset/key_order.h"

#include <algorithm>
#include <vector>

#include "orvik/base/bytes.h"
#include "orvik/base/number_text.h"

namespace orvik::dataset {
namespace {

// Wide enough to hold every integer and every float exactly.
long double Magnitude(const TableKey& key) {
  return key.number.IsInteger() ? static_cast<long double>(key.number.AsInteger())
                                : key.number.AsNumber();
}

}  // namespace

void SortKeys(std::span<TableKey> keys) {
  const auto strings = std::partition(keys.begin(), keys.end(),
                                      [](const TableKey& key) { return !key.is_string(); });
  std::ranges::sort(keys.begin(), strings, {}, Magnitude);
  std::ranges::sort(strings, keys.end(), {}, &TableKey::text);
  if (strings == keys.begin() || strings == keys.end()) return;

  std::vector<TableKey> merged;
  auto number = keys.begin();
  auto string = strings;
  while (number != strings || string != keys.end()) {
    const bool number_first =
        string == keys.end() || (number != strings && base::NumberText(number->number.AsNumber()) <=
                                                          base::AsciiLower(string->text));
    merged.push_back(std::move(number_first ? *number++ : *string++));
  }
  std::ranges::move(merged, keys.begin());
}

}  // namespace orvik::dataset
