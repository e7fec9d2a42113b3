/*
 * Gathers what a wedding grade brings and answers questions on its time slots, ring levels, parade
 * and paid extras. WeddingOfGrade follows the ids in a grade's row to other datasets, and the rows
 * it returns are what RingLevel, ParadeUnits and WeddingExtraPrice take as input.
 */
#include "orvik/game/social/wedding.h"

#include <algorithm>
#include <array>

#include "orvik/game/select.h"

namespace orvik::game::social {
namespace {

constexpr int kNoParade = 0;

struct ExtraFields {
  std::string_view free_uses;
  std::string_view price;
};

// In the order of WeddingExtra.
constexpr std::array<ExtraFields, 4> kExtraFields = {{
    {"free_candy", "candy_money"},
    {"free_firework", "firework_money"},
    {"free_flower", "flower_money"},
    {"free_redbag", "redbag_money"},
}};

}  // namespace

std::optional<Wedding> WeddingOfGrade(const WeddingDatasets& datasets, int grade) {
  const std::optional<Row> row = datasets.grades.Find(grade);
  if (!row) return std::nullopt;
  Wedding wedding{.price = Money(*row, "marry_money"),
                  .length = row->Int("marry_time"),
                  .ring = Follow(*row, "ring_id", datasets.rings),
                  .venue = Follow(*row, "weddingmap_id", datasets.venues),
                  .parade = std::nullopt};
  // An id of 0 means no parade and must not be followed, since a missing row is an error.
  if (row->Int("parade_id") != kNoParade) {
    wedding.parade = Follow(*row, "parade_id", datasets.parades);
  }
  return wedding;
}

std::optional<Row> WeddingSlotAt(const Dataset& slots, int minute) {
  return FindFirst(slots, [&](const Row& slot) {
    return MinuteWindow{slot.Int("open"), slot.Int("close")}.Contains(minute);
  });
}

std::optional<Row> RingLevel(const Dataset& ring_levels, const Row& ring, int level) {
  // The limit comes from the ring, because the level rows are looked up by level alone.
  if (level > ring.Int("level_num")) return std::nullopt;
  return ring_levels.Find(level);
}

std::vector<Row> ParadeUnits(const Dataset& units, const Row& parade) {
  return Where(units, "typeid", parade.Int("marry_paradeNPC"));
}

std::vector<MapPoint> ParadeRoute(const Row& unit) {
  auto waypoints = unit.NumberLists("waypoint1", 3);  // {index, x, y, ...}
  // Waypoints are walked by index, not in stored order: {2, 5, 6} and {1, 3, 4} give the start,
  // then (3, 4), then (5, 6). Equal indexes keep their stored order.
  std::ranges::stable_sort(waypoints, {}, [](const auto& point) { return point[0]; });

  std::vector<MapPoint> route = {Point(unit, "startpoint")};
  for (const auto& point : waypoints) route.push_back({point[1], point[2]});
  return route;
}

std::optional<MoneyAmount> WeddingExtraPrice(const Row& venue_or_parade, WeddingExtra extra,
                                             int used) {
  const ExtraFields& fields = kExtraFields.at(static_cast<size_t>(extra));
  // A missing price column means not offered, which differs from an amount of 0.
  if (!venue_or_parade.Has(fields.price)) return std::nullopt;
  MoneyAmount price = Money(venue_or_parade, fields.price);
  // With 2 free uses, `used` of 0 or 1 costs nothing and 2 costs the full price. The currency is
  // kept either way.
  if (used < venue_or_parade.Int(fields.free_uses)) price.amount = 0;
  return price;
}

}  // namespace orvik::game::social
