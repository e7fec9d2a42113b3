#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// Weddings, their rings and their parades.
namespace orvik::game::social {

struct WeddingDatasets {
  const Dataset& grades;   // `marry_type`
  const Dataset& rings;    // `marry_ring`
  const Dataset& venues;   // `marry_weddingmap`
  const Dataset& parades;  // `marry_parade`
};

struct Wedding {
  MoneyAmount price;
  int length = 0;  // the grade's `marry_time`
  Row ring;
  Row venue;
  std::optional<Row> parade;
};

// What booking `grade` brings. Throws when the grade names a ring, venue or parade that is missing.
std::optional<Wedding> WeddingOfGrade(const WeddingDatasets& datasets, int grade);

// The slot of `marry_time` that holds a wedding at `minute` after midnight. A slot ends as its
// `close` minute begins; there is none before the first `open`, nor at 1440 and after.
std::optional<Row> WeddingSlotAt(const Dataset& slots, int minute);

// The row of `marry_ringshow` that shows `ring` at `level`; nothing past the ring's last level.
std::optional<Row> RingLevel(const Dataset& ring_levels, const Row& ring, int level);

// From `marry_route`, the head of the parade first.
std::vector<Row> ParadeUnits(const Dataset& units, const Row& parade);

// Where a parade unit starts, then every point it walks to.
std::vector<MapPoint> ParadeRoute(const Row& unit);

enum class WeddingExtra { kCandy, kFirework, kFlowerShower, kRedBag };

// The price of one more `extra` at a venue or parade after `used` of them; the amount is 0 while
// free ones last. Nothing when that extra is not offered there.
std::optional<MoneyAmount> WeddingExtraPrice(const Row& venue_or_parade, WeddingExtra extra,
                                             int used);

}  // namespace orvik::game::social
