#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/game/dataset.h"

// The small values that datasets of every family hold, and how they are read from a row.
namespace orvik::game {

struct ItemCount {
  int item = 0;
  int count = 0;
  bool operator==(const ItemCount&) const = default;
};

struct BoundItemCount {
  int item = 0;
  int count = 0;
  bool bound = false;
  bool operator==(const BoundItemCount&) const = default;
};

struct MoneyAmount {
  int currency = 0;  // a key of `money`; 0 beside an amount of 0 names none
  int amount = 0;
  bool operator==(const MoneyAmount&) const = default;
};

struct BattlePropValue {
  int prop = 0;      // a key of `battleprop`
  double value = 0;  // points or a fraction, by that row's `proptype`
  bool operator==(const BattlePropValue&) const = default;
};

// In minutes after midnight. The end is the first minute outside.
struct MinuteWindow {
  bool Contains(int minute) const { return start <= minute && minute < end; }

  int start = 0;
  int end = 0;
  bool operator==(const MinuteWindow&) const = default;
};

struct MapPoint {
  double x = 0;
  double y = 0;
  bool operator==(const MapPoint&) const = default;
};

// One of a run of numbered columns: "item#_num" and 2 give "item2_num".
std::string NumberedField(std::string_view pattern, int number);

// The items of numbered column pairs such as "item#" and "num#", from 1 on as far as the dataset
// has them. Here and in the lists below, empty slots (item or attribute 0) are left out.
std::vector<ItemCount> ItemSlots(const Row& row, std::string_view item, std::string_view count);

std::vector<ItemCount> ItemList(const Row& row, std::string_view field);
std::vector<BoundItemCount> BoundItemList(const Row& row, std::string_view field);
std::vector<BattlePropValue> PropList(const Row& row, std::string_view field);
std::vector<MinuteWindow> WindowList(const Row& row, std::string_view field);

// From one {x, y} field.
MapPoint Point(const Row& row, std::string_view field);

// The same for the result of a search: no row pays nothing.
std::vector<ItemCount> ItemSlots(const std::optional<Row>& row, std::string_view item,
                                 std::string_view count);
std::vector<ItemCount> ItemList(const std::optional<Row>& row, std::string_view field);

// A whole-number field of the row that a search found, if it found one.
std::optional<int> IntOf(const std::optional<Row>& row, std::string_view field);

// From one {currency, amount} field, or from two columns.
MoneyAmount Money(const Row& row, std::string_view field);
MoneyAmount Money(const Row& row, std::string_view currency, std::string_view amount);

// What a list of {first place, last place, item, count} pays a ranking place.
std::vector<ItemCount> PlaceRewards(const Row& row, std::string_view field, int place);

// The id in a reference to the text table, "@" and four to six digits; nothing for another text.
std::optional<int> TextId(std::string_view text);

}  // namespace orvik::game
