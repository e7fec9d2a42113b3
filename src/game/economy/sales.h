#pragma once

#include <string>
#include <variant>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// Flash sales and daily packs.
namespace orvik::game::economy {

struct PackItem {
  BoundItemCount goods;
  bool featured = false;  // the pack's headline item
  bool operator==(const PackItem&) const = default;
};

// The path of a prefab, or the item whose own model is shown.
using PackModel = std::variant<std::string, int>;

// The packs of `Activities_fsale` at a world level. Where two bands share the level, the lower one
// serves it, so that no pack is offered twice.
std::vector<Row> FlashSalePacks(const Dataset& packs, int world_level);

// The `Activities_fsaleGold` packs that `schedule` (`Activities_fsaleGoldTime`) puts on sale on a
// server day.
std::vector<Row> GoldSalePacks(const Dataset& schedule, const Dataset& packs, int server_day);

// For a pack of either sale.
std::vector<PackItem> PackContents(const Row& pack);

PackModel ModelOfPack(const Row& pack);

// The packs of `daybuy` on a day of a schedule's seven-day cycle.
std::vector<Row> DailyPacks(const Dataset& packs, int schedule, int day);

}  // namespace orvik::game::economy
