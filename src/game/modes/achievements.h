#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/modes/daily.h"
#include "orvik/game/values.h"

// Achievements and the rewards for their stars. An `achievement` is a row of that dataset.
namespace orvik::game::modes {

// The rows keyed `block` * 100 + 1 and up, in display order.
std::vector<Row> AchievementBlock(const Dataset& achievements, int block);

// Whether the player has the level to see it and its gate is open. An activity gate is looked up
// in `daily`; `is_function_open` answers for the client's own functions.
bool IsAchievementShown(const Row& achievement, const Dataset& activities, PlayerLevels player,
                        const std::function<bool(int function)>& is_function_open);

// `count` is the player's tally of whatever the achievement's `type` counts.
bool IsAchievementComplete(const Row& achievement, int count);

struct AchievementReward {
  std::vector<ItemCount> items;
  MoneyAmount money;
  int activity_points = 0;
};

AchievementReward RewardOfAchievement(const Row& achievement);

// From `achievementDaily`; nothing for a level outside its bands.
std::optional<int> DailyAchievementCount(const Dataset& bands, int level);

// From `achievementStar`: the reward of a line at exactly `stars`, or all of them up to there.
std::optional<Row> StarReward(const Dataset& rewards, int line, int stars);
std::vector<Row> StarRewardsReached(const Dataset& rewards, int line, int stars);

}  // namespace orvik::game::modes
