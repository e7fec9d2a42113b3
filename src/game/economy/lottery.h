#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"

// The lottery's pools, prize groups and weekly rewards.
namespace orvik::game::economy {

// The `pool_id` in `Raffle_Pool` for a player's `draw`, counted from 1.
std::optional<int> LotteryPool(const Dataset& pools, int draw);

// A server day's prize group. The last period of `Raffle_time` never ends.
std::optional<int> LotteryGroup(const Dataset& periods, int server_day);

// From `Raffle_Prize`.
std::vector<Row> LotteryPrizes(const Dataset& prizes, int group, int pool);

// From `Raffle_Exhibition`, by slot.
std::vector<Row> HeadlinePrizes(const Dataset& exhibits, int group);

// The tiers of one week in `Raffle_week`: all of them, and those that the week's draws reach.
std::vector<Row> LotteryWeekTiers(const Dataset& tiers, int week);
std::vector<Row> LotteryWeekTiersReached(const Dataset& tiers, int week, int draws);

}  // namespace orvik::game::economy
