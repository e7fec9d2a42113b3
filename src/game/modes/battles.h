#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/draw.h"
#include "orvik/game/values.h"

// The blood fight, the chaos battle and the battlefields.
namespace orvik::game::modes {

// From `Blood_fight_buff` or `Blood_fight_monster`: a set's points from the first to the last
// before a gap in their numbers.
std::vector<MapPoint> BloodFightPoints(const Dataset& points, int set);

// From `Blood_fight_buff_refr`: the buff items that may appear in a point set, and one of them by
// weight.
std::vector<Row> BuffCandidates(const Dataset& buffs, int set);
std::optional<Row> DrawBuff(const Dataset& buffs, int set, Random& random);

struct ScoreMilestone {
  int score = 0;
  std::vector<ItemCount> reward;
};

// From `Chaosbattle_Dayreward` or `battlefield_eternalDay`: every milestone up to `score`.
std::vector<ScoreMilestone> MilestonesReached(const Dataset& milestones, int score);

// From `Chaosbattle_Weekreward`; places past a stage's last band get nothing.
std::vector<ItemCount> ChaosWeekReward(const Dataset& rewards, int stage, int place);

}  // namespace orvik::game::modes
