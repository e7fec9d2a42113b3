#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// Preaching, the defence event and the running-pig event.
namespace orvik::game::modes {

// From `preachEXP_up`; steps count from 1.
std::optional<Row> PreachBoost(const Dataset& boosts, int step);

// From `protect_chiyan`; `map` is that of a grade of the defence activity.
std::optional<Row> DefenceLevel(const Dataset& levels, int map, int level);

// What a row of `running_pigreward` pays for a place in the week's ranking.
std::vector<ItemCount> RunningPigWeekReward(const Row& rewards, int place);

}  // namespace orvik::game::modes
