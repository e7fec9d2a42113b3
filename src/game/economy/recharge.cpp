/*
 * Finds the recharge tiers on offer and what they give; for the event, the schedule row of the
 * server day supplies the `type` that selects the tiers.
 */
#include "orvik/game/economy/recharge.h"

#include "orvik/game/select.h"

namespace orvik::game::economy {

std::vector<Row> RechargeEventTiers(const Dataset& schedule, const Dataset& tiers, int server_day) {
  const std::optional<Row> week = schedule.Find(server_day);
  if (!week) return {};
  return Where(tiers, "type", week->Int("type"));
}

std::vector<ItemCount> RechargeEventReward(const Row& tier, int day) {
  // `charge_day` is the tier's last day: if it is 3, day 3 reads `day3_rew` and day 4 gives
  // nothing.
  if (day < 1 || day > tier.Int("charge_day")) return {};
  return ItemList(tier, NumberedField("day#_rew", day));
}

std::vector<Row> DayRechargeTiers(const Dataset& tiers, int schedule, int week) {
  return SortedBy(Where(Where(tiers, "type", schedule), "week", week), "index");
}

std::vector<Row> RechargeTiersReached(Rows tiers, lua::Integer recharged) {
  return Reached(tiers, "recharge", recharged);
}

}  // namespace orvik::game::economy
