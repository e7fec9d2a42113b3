#pragma once

#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// What recharging earns.
namespace orvik::game::economy {

// The tiers on offer on a server day; none once `schedule` (`Activities_charge_openday`) has ended.
// `tiers` is `Activities_charge_rew` or `Activities_charge_rew_new`.
std::vector<Row> RechargeEventTiers(const Dataset& schedule, const Dataset& tiers, int server_day);

// What one of those tiers gives on its `day`, counted from 1; nothing past its last day.
std::vector<ItemCount> RechargeEventReward(const Row& tier, int day);

// The tiers of `day_one` or `day_recharge` at one position of a schedule, by `index`.
std::vector<Row> DayRechargeTiers(const Dataset& tiers, int schedule, int week);

// The tiers that an amount qualifies for, out of `recharge_reward` or of one day's tiers.
std::vector<Row> RechargeTiersReached(Rows tiers, lua::Integer recharged);

}  // namespace orvik::game::economy
