#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// Map bosses, world bosses and the hourly hunts.
namespace orvik::game::modes {

// From `dreamland`; the bosses of a map count from 1.
std::optional<Row> DreamlandBoss(const Dataset& bosses, int map, int number);

// From `worldboss_setting`.
std::optional<Row> WorldBoss(const Dataset& bosses, int boss_id);

struct WorldBossReward {
  std::vector<BoundItemCount> for_place;  // empty past the last band
  std::vector<BoundItemCount> for_all;
  std::optional<int> boom_value;  // has bands of its own
};

WorldBossReward RewardOfWorldBoss(const Row& boss, int place);

// The row of `killmonster` or `killnewmonster` that runs at `minute` after midnight. A hunt is over
// at its `endTime`.
std::optional<Row> HuntAt(const Dataset& hunts, int minute);

}  // namespace orvik::game::modes
