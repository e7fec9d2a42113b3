/*
 * Finds boss and hunt rows and works out what a world boss pays for a place. Its reward joins
 * three independent parts, two of which depend on the place.
 */
#include "orvik/game/modes/bosses.h"

#include "orvik/game/select.h"

namespace orvik::game::modes {
namespace {

std::vector<BoundItemCount> BandReward(const Row& boss, int place) {
  // Bands sit in numbered columns, and the first missing number ends the search, so a band after a
  // gap is not reached. The first band that holds the place wins.
  for (int band = 1; boss.Has(NumberedField("PlayerNo#", band)); ++band) {
    if (InPairBand(boss, NumberedField("PlayerNo#", band), place)) {
      return BoundItemList(boss, NumberedField("Rewarditem#", band));
    }
  }
  return {};
}

std::optional<int> BoomValue(const Row& boss, int place) {
  for (const std::vector<int>& band : boss.IntLists("boomValue", 3)) {
    // Each entry is {first place, last place, value} with both ends included. Given {1, 3, 50} and
    // {4, 10, 20}, place 4 yields 20 and place 11 nothing.
    if (band[0] <= place && place <= band[1]) return band[2];
  }
  return std::nullopt;
}

}  // namespace

std::optional<Row> DreamlandBoss(const Dataset& bosses, int map, int number) {
  return FindComposite(bosses, map, 100, number);
}

std::optional<Row> WorldBoss(const Dataset& bosses, int boss_id) {
  return FindWhere(bosses, "bossid", boss_id);
}

WorldBossReward RewardOfWorldBoss(const Row& boss, int place) {
  return {.for_place = BandReward(boss, place),
          .for_all = BoundItemList(boss, "RewardAll"),
          .boom_value = BoomValue(boss, place)};
}

std::optional<Row> HuntAt(const Dataset& hunts, int minute) {
  // Should two hunts overlap, the earlier row wins.
  return FindFirst(hunts, [&](const Row& hunt) {
    return MinuteWindow{hunt.Int("beginTime"), hunt.Int("endTime")}.Contains(minute);
  });
}

}  // namespace orvik::game::modes
