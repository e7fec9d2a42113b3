/*
 * Looks up standing rewards in three ways: by key for logins and sign-ins, by band for ranking
 * places and weekday gifts, and by threshold for levels, battle power and shares, where every row
 * reached is returned and not only the highest.
 */
#include "orvik/game/economy/rewards.h"

#include <algorithm>

#include "orvik/game/select.h"

namespace orvik::game::economy {

std::optional<Row> RankingReward(const Dataset& rewards, int place) {
  return FindBand(rewards, {"minTop", "maxTop"}, place);
}

bool RankingRefreshesAt(const Row& reward, int minute) {
  // Only an exact match counts, so a caller that skips a minute misses the refresh, and 1440
  // doesn't match a stored 0.
  return std::ranges::count(reward.Ints("fresh_time"), minute) > 0;
}

std::vector<ItemCount> LoginReward(const Dataset& rewards, int day) {
  return ItemSlots(rewards.Find(day), "item#", "num#");
}

std::optional<ItemCount> SignInReward(const Dataset& rewards, int nth) {
  const std::optional<Row> reward = rewards.Find(nth);
  if (!reward) return std::nullopt;
  return ItemCount{reward->Int("item"), reward->Int("num")};
}

std::vector<Row> LevelGiftsReached(const Dataset& gifts, int level) {
  return Reached(gifts, "level", level);
}

std::vector<Row> PowerMilestonesReached(const Dataset& milestones, lua::Integer battle_power) {
  return Reached(milestones, "fighting1", battle_power);
}

std::vector<Row> SharingMilestonesReached(const Dataset& milestones, int shares) {
  constexpr int kByShareCount = 1;
  // Rows of other kinds are dropped first, as their `number` isn't a share count.
  return Reached(Where(milestones, "tpye", kByShareCount), "number", shares);
}

std::vector<Row> WeekdayGifts(const Dataset& gifts, int day, int level) {
  return AllInBand(Where(gifts, "day", day), {"levelmin", "levelmax"}, level);
}

}  // namespace orvik::game::economy
