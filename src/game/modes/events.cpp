/*
 * Finds event rows by a key packed from two numbers, and reads the weekly pig reward for a place.
 */
#include "orvik/game/modes/events.h"

#include "orvik/game/select.h"

namespace orvik::game::modes {
namespace {

constexpr int kPreachActivity = 22;

}  // namespace

std::optional<Row> PreachBoost(const Dataset& boosts, int step) {
  // Step 3 has the key 22 * 1000 + 3 = 22003.
  return FindComposite(boosts, kPreachActivity, 1000, step);
}

std::optional<Row> DefenceLevel(const Dataset& levels, int map, int level) {
  // Map 5 at level 12 has the key 512; a level of 100 or more finds nothing.
  return FindComposite(levels, map, 100, level);
}

std::vector<ItemCount> RunningPigWeekReward(const Row& rewards, int place) {
  return PlaceRewards(rewards, "week_reward", place);
}

}  // namespace orvik::game::modes
