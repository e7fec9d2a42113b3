/*
 * Finds the pool of a draw and the prize group of a server day, the two numbers that LotteryPrizes
 * filters by, and selects the rows of weekly tiers and headline prizes.
 */
#include "orvik/game/economy/lottery.h"

#include "orvik/game/select.h"

namespace orvik::game::economy {

std::optional<int> LotteryPool(const Dataset& pools, int draw) {
  constexpr int kNoLastDraw = -1;
  // Draw 11 reaches a pool for draws 1 to 10 but is past its last draw, so the search goes on; the
  // first row that fits wins.
  for (const Row& pool : Reached(pools, "raffle_min", draw)) {
    const int last = pool.Int("raffle_max");
    if (last == kNoLastDraw || draw <= last) return pool.Int("pool_id");
  }
  return std::nullopt;
}

std::optional<int> LotteryGroup(const Dataset& periods, int server_day) {
  const std::vector<Row> begun =
      Filter(periods, [&](const Row& period) { return period.key() <= server_day; });
  if (begun.empty()) return std::nullopt;
  // A period's key is its first day: with keys 1, 8 and 15, day 10 gives the group of 8. This
  // needs the rows in ascending key order.
  return begun.back().Int("group");
}

std::vector<Row> LotteryPrizes(const Dataset& prizes, int group, int pool) {
  return Where(Where(prizes, "group", group), "pool", pool);
}

std::vector<Row> HeadlinePrizes(const Dataset& exhibits, int group) {
  return Where(exhibits, "group", group);
}

std::vector<Row> LotteryWeekTiers(const Dataset& tiers, int week) {
  return Where(tiers, "reward_week", week);
}

std::vector<Row> LotteryWeekTiersReached(const Dataset& tiers, int week, int draws) {
  return Reached(LotteryWeekTiers(tiers, week), "num_need", draws);
}

}  // namespace orvik::game::economy
