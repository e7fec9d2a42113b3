#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// The standing reward events.
namespace orvik::game::economy {

// The row of `iPhone_rank` for a place, 1 being the best; places past the last band have none.
std::optional<Row> RankingReward(const Dataset& rewards, int place);

// Whether the ranking of such a row is refreshed `minute` minutes after midnight.
bool RankingRefreshesAt(const Row& reward, int minute);

// From `land_reward`, for the login `day` counted from 1.
std::vector<ItemCount> LoginReward(const Dataset& rewards, int day);

// From `sign_reward`, for the `nth` sign-in of a month.
std::optional<ItemCount> SignInReward(const Dataset& rewards, int nth);

// The gifts of `level_reward` that are due by a level.
std::vector<Row> LevelGiftsReached(const Dataset& gifts, int level);

// The milestones of `proof_rew` that a battle power reaches.
std::vector<Row> PowerMilestonesReached(const Dataset& milestones, lua::Integer battle_power);

// The rows of `share_tw` that a number of shares earns. Only its first kind counts shares.
std::vector<Row> SharingMilestonesReached(const Dataset& milestones, int shares);

// The gifts of `weekly_reward` for a player of `level` on a day of the week.
std::vector<Row> WeekdayGifts(const Dataset& gifts, int day, int level);

}  // namespace orvik::game::economy
