#pragma once

#include <string>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// A festival's panels, daily gifts and packs. A `kind` is a key of `Festival_name`.
namespace orvik::game::economy {

// A text reference, or datasets that the region owns, or neither.
struct PanelContent {
  std::string text;
  std::vector<const Dataset*> datasets;
};

// What feeds a row of `Festival_help`, and its help. A name that the region lacks throws.
PanelContent PanelSource(Region& region, const Row& panel);
PanelContent PanelHelp(Region& region, const Row& panel);

// From `Festival_Land`.
std::vector<ItemCount> FestivalLoginGift(const Dataset& gifts, int kind);

// From `Festival_continuity`, for the `day` of an unbroken run, counted from 1.
std::vector<ItemCount> ConsecutiveDayGift(const Dataset& gifts, int kind, int day);

// From `Festival_freebuy`, in display order.
std::vector<Row> FestivalPacks(const Dataset& packs, int kind);

// The amount is 0 for a free pack.
MoneyAmount FestivalPackPrice(const Row& pack);

}  // namespace orvik::game::economy
