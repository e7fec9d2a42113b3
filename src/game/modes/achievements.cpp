/*
 * Decides which achievements a player sees, whether one is complete and what it pays, and looks up
 * star rewards. Visibility leans on the daily activities: an achievement tied to one follows that
 * activity's switch and level limits, but not its opening hours.
 */
#include "orvik/game/modes/achievements.h"

#include <string_view>

#include "orvik/game/select.h"

namespace orvik::game::modes {
namespace {

constexpr int kActivityGate = 1;

// An empty list counts as 0, so an achievement may leave its money or points blank.
int FirstAmount(const Row& achievement, std::string_view field) {
  const std::vector<int> amounts = achievement.Ints(field);
  return amounts.empty() ? 0 : amounts.front();
}

}  // namespace

std::vector<Row> AchievementBlock(const Dataset& achievements, int block) {
  // Integer division groups the keys by hundreds: block 3 takes 300 to 399.
  return SortedBy(Filter(achievements, [&](const Row& row) { return row.key() / 100 == block; }),
                  "sort");
}

bool IsAchievementShown(const Row& achievement, const Dataset& activities, PlayerLevels player,
                        const std::function<bool(int function)>& is_function_open) {
  // Comes first, so a player below the level never causes a call to `is_function_open`.
  if (player.level < achievement.Int("looklevel")) return false;
  const std::vector<int> gate = achievement.Ints("show_ui");
  if (gate.empty()) return true;
  if (gate.size() != 2) achievement.Fail("show_ui", "expected {gate kind, id}");
  // Every gate kind other than 1 is treated as a client function.
  if (gate[0] != kActivityGate) return is_function_open(gate[1]);
  const std::optional<Row> activity = activities.Find(gate[1]);
  // An activity id with no row keeps the achievement hidden.
  return activity && IsAvailable(*activity, player);
}

bool IsAchievementComplete(const Row& achievement, int count) {
  const auto targets = achievement.IntLists("targetList", 1);
  if (targets.empty()) achievement.Fail("targetList", "expected a target");
  // Just the first number of the first target decides; further targets are not looked at.
  return count >= targets[0][0];
}

AchievementReward RewardOfAchievement(const Row& achievement) {
  return {.items = ItemList(achievement, "rewardItem"),
          .money = {achievement.Int("moneyType"), FirstAmount(achievement, "reardMoney")},
          .activity_points = FirstAmount(achievement, "activePoint")};
}

std::optional<int> DailyAchievementCount(const Dataset& bands, int level) {
  return IntOf(FindBand(bands, {"level", "maxLevel"}, level), "num");
}

std::optional<Row> StarReward(const Dataset& rewards, int line, int stars) {
  return FindWhere(Where(rewards, "type", line), "star", stars);
}

// With rows at 10, 20 and 30 stars, 25 stars give the first two here, while `StarReward` gives
// nothing.
std::vector<Row> StarRewardsReached(const Dataset& rewards, int line, int stars) {
  return Reached(Where(rewards, "type", line), "star", stars);
}

}  // namespace orvik::game::modes
