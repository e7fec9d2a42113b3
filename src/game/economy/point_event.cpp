/*
 * Turns a world level into the event's tiers, tasks, gifts and prizes. The ladder, task and prize
 * functions keep every row whose band holds the level, while each gift function takes a single row
 * through FindGifts and returns an empty list when there is none. The datasets share the band
 * fields in kWorldLevels, except the one behind PrizeList.
 */
#include "orvik/game/economy/point_event.h"

#include "orvik/game/select.h"

namespace orvik::game::economy {
namespace {

constexpr Band kWorldLevels{"worldLv_min", "worldLv_max"};

enum GiftType { kBandGift = 1, kThresholdGifts = 2, kPlaceGifts = 3 };

std::optional<Row> FindGifts(const Dataset& gifts, GiftType type, int world_level) {
  // The type is filtered first because `item1` has a different layout in the threshold rows, so a
  // row of the wrong type would be misread.
  return FindBand(Where(gifts, "type", type), kWorldLevels, world_level);
}

}  // namespace

std::vector<Row> PointLadder(const Dataset& tiers, int world_level) {
  return SortedBy(AllInBand(tiers, kWorldLevels, world_level), "active_point");
}

std::vector<BoundItemCount> PointRewards(const Dataset& tiers, int world_level, int points) {
  std::vector<BoundItemCount> rewards;
  for (const Row& tier : Reached(PointLadder(tiers, world_level), "active_point", points)) {
    rewards.push_back({tier.Int("active_reward"), tier.Int("active_reward_num"),
                       tier.Int("active_reward_bind") != 0});
  }
  return rewards;
}

std::vector<Row> PointTasks(const Dataset& tasks, int world_level) {
  return SortedBy(AllInBand(tasks, kWorldLevels, world_level), "sort");
}

std::vector<BoundItemCount> BandGift(const Dataset& gifts, int world_level) {
  const std::optional<Row> row = FindGifts(gifts, kBandGift, world_level);
  if (!row) return {};
  return BoundItemList(*row, "item1");
}

std::vector<BoundItemCount> ThresholdGifts(const Dataset& gifts, int world_level, int count) {
  const std::optional<Row> row = FindGifts(gifts, kThresholdGifts, world_level);
  if (!row) return {};
  std::vector<BoundItemCount> due;
  // An entry holds item, number, bound flag and threshold. With a count of 50, entries at 20 and
  // 50 are both due and one at 100 isn't; all that are reached are given, not just the highest.
  for (const auto& entry : row->IntLists("item1", 4)) {
    if (count >= entry[3]) due.push_back({entry[0], entry[1], entry[2] != 0});
  }
  return due;
}

std::vector<BoundItemCount> PlaceGift(const Dataset& gifts, int world_level, int place) {
  const std::optional<Row> row = FindGifts(gifts, kPlaceGifts, world_level);
  // Place 2 reads `item2`; a place whose field the row lacks gets nothing.
  const std::string field = NumberedField("item#", place);
  if (!row || !row->Has(field)) return {};
  return BoundItemList(*row, field);
}

std::vector<Row> PrizeList(const Dataset& prizes, int world_level) {
  return AllInBand(prizes, {"worldMinlv", "worldMaxlv"}, world_level);
}

}  // namespace orvik::game::economy
