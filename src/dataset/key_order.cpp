/*
 * Orders table keys in place by giving the general SortKeys template the ways to read and compare
 * a TableKey.
 */
#include "orvik/dataset/key_order.h"

namespace orvik::dataset {
namespace {

// Wide enough to hold every integer and every float exactly.
long double Magnitude(const TableKey& key) {
  return key.number.IsInteger() ? static_cast<long double>(key.number.AsInteger())
                                : key.number.AsNumber();
}

}  // namespace

void SortKeys(std::span<TableKey> keys) {
  SortKeys(
      keys, [](const TableKey& key) { return key.is_string(); },
      [](const TableKey& left, const TableKey& right) {
        // Compared as doubles, 9007199254740992 and 9007199254740993 would tie; the double passed
        // below serves only to set a number beside a string.
        return Magnitude(left) < Magnitude(right);
      },
      [](const TableKey& left, const TableKey& right) { return left.text < right.text; },
      [](const TableKey& key) { return key.number.AsNumber(); },
      [](const TableKey& key) -> const std::string& { return key.text; });
}

}  // namespace orvik::dataset
