/*
 * Reads the small values of a dataset row: items, properties, minute windows, points, money and
 * text ids. List readers turn each entry of a fixed width into a struct, while the overloads on an
 * optional row let a search result be passed straight in.
 */
#include "orvik/game/values.h"

#include <algorithm>

#include "orvik/base/bytes.h"
#include "orvik/dataset/schema.h"

namespace orvik::game {

std::string NumberedField(std::string_view pattern, int number) {
  return base::ReplaceAll(pattern, '#', std::to_string(number));
}

std::vector<ItemCount> ItemSlots(const Row& row, std::string_view item, std::string_view count) {
  // The run ends at the first missing column, not at the first empty slot: items 5, 0 and 7 in
  // three columns give two entries, 5 and 7, each with the count of its own slot.
  std::vector<ItemCount> items;
  // The first slot is read in any case, so that a wrong pattern is an error and not an empty list.
  for (int slot = 1; slot == 1 || row.Has(NumberedField(item, slot)); ++slot) {
    const int id = row.Int(NumberedField(item, slot));
    if (id != 0) items.push_back({id, row.Int(NumberedField(count, slot))});
  }
  return items;
}

std::vector<ItemCount> ItemList(const Row& row, std::string_view field) {
  std::vector<ItemCount> items;
  for (const auto& entry : row.IntLists(field, 2)) {
    if (entry[0] != 0) items.push_back({entry[0], entry[1]});
  }
  return items;
}

std::vector<BoundItemCount> BoundItemList(const Row& row, std::string_view field) {
  std::vector<BoundItemCount> items;
  for (const auto& entry : row.IntLists(field, 3)) {
    if (entry[0] != 0) items.push_back({entry[0], entry[1], entry[2] != 0});
  }
  return items;
}

std::vector<BattlePropValue> PropList(const Row& row, std::string_view field) {
  std::vector<BattlePropValue> props;
  for (const auto& entry : row.NumberLists(field, 2)) {
    // The list holds doubles because values can be fractions, so the attribute's key is cast back
    // to a whole number.
    if (entry[0] != 0) props.push_back({static_cast<int>(entry[0]), entry[1]});
  }
  return props;
}

std::vector<MinuteWindow> WindowList(const Row& row, std::string_view field) {
  std::vector<MinuteWindow> windows;
  // Nothing is left out here, as a start of 0 is midnight and not an empty slot.
  for (const auto& entry : row.IntLists(field, 2)) windows.push_back({entry[0], entry[1]});
  return windows;
}

MapPoint Point(const Row& row, std::string_view field) {
  const std::vector<double> pair = row.Numbers(field);
  // The size is checked before the two elements are read.
  if (pair.size() != 2) row.Fail(field, "expected {x, y}");
  return {pair[0], pair[1]};
}

std::vector<ItemCount> ItemSlots(const std::optional<Row>& row, std::string_view item,
                                 std::string_view count) {
  return row ? ItemSlots(*row, item, count) : std::vector<ItemCount>();
}

std::vector<ItemCount> ItemList(const std::optional<Row>& row, std::string_view field) {
  return row ? ItemList(*row, field) : std::vector<ItemCount>();
}

std::optional<int> IntOf(const std::optional<Row>& row, std::string_view field) {
  return row ? std::optional(row->Int(field)) : std::nullopt;
}

MoneyAmount Money(const Row& row, std::string_view field) {
  const std::vector<int> pair = row.Ints(field);
  if (pair.size() != 2) row.Fail(field, "expected {currency, amount}");
  return {pair[0], pair[1]};
}

MoneyAmount Money(const Row& row, std::string_view currency, std::string_view amount) {
  return {row.Int(currency), row.Int(amount)};
}

std::vector<ItemCount> PlaceRewards(const Row& row, std::string_view field, int place) {
  std::vector<ItemCount> items;
  for (const auto& entry : row.IntLists(field, 4)) {
    // Both ends are inclusive: an entry for places 1 to 3 pays place 3 but not 4. The search goes
    // on after a match, so a place inside two entries collects both.
    if (entry[0] <= place && place <= entry[1]) items.push_back({entry[2], entry[3]});
  }
  return items;
}

std::optional<int> TextId(std::string_view text) {
  if (!text.starts_with(dataset::kLanguageLeadingTag)) return std::nullopt;
  // Skips the leading tag, taken to be one character long.
  const std::string_view digits = text.substr(1);
  // The limit of six digits also keeps std::stoi in range, with 999999 as the largest id. Leading
  // zeros count as digits but vanish from the result, so "@0012" gives 12.
  if (digits.size() < 4 || digits.size() > 6 || !std::ranges::all_of(digits, base::IsDigit)) {
    return std::nullopt;
  }
  return std::stoi(std::string(digits));
}

}  // namespace orvik::game
