/*
 * Picks rows from the two lantern calendars and reads rewards and late prices out of a row;
 * LightingDay and LightingMilestonesReached both start from LightingCalendar, so they share its
 * filter and order.
 */
#include "orvik/game/economy/lighting.h"

#include "orvik/game/select.h"

namespace orvik::game::economy {
namespace {

// Matched against `subtype` in the festival calendar, but against `type` in the spring one.
enum Role { kDay = 1, kCumulative = 2 };

}  // namespace

std::vector<Row> LightingCalendar(const Dataset& calendar, int kind) {
  return SortedBy(Where(calendar, "type", kind), "index");
}

std::optional<Row> LightingDay(const Dataset& calendar, int kind, int day) {
  return FindWhere(Where(LightingCalendar(calendar, kind), "subtype", kDay), "day", day);
}

std::vector<Row> LightingMilestonesReached(const Dataset& calendar, int kind, int lit_days) {
  return Reached(Where(LightingCalendar(calendar, kind), "subtype", kCumulative), "num", lit_days);
}

std::optional<Row> SpringLightingDay(const Dataset& calendar, int day) {
  const std::vector<Row> days = Where(calendar, "type", kDay);
  // A day is a position among the day rows, so day 1 is days[0]. The check must come first: day 0
  // would turn into a huge index in the cast.
  if (day < 1 || day > std::ssize(days)) return std::nullopt;
  return days[static_cast<size_t>(day - 1)];
}

std::vector<ItemCount> LightingReward(const Row& row) {
  return ItemSlots(row, "showitem#", "shownum#");
}

std::optional<MoneyAmount> LateLightingPrice(const Row& row) {
  if (row.Ints("Back").empty()) return std::nullopt;
  return Money(row, "Back");
}

}  // namespace orvik::game::economy
