#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/draw.h"

// The watering of a festival kind.
namespace orvik::game::economy {

enum class DropClass { kLimited = 1, kCommon = 2 };

// From `Festival_watering`, by `index`.
std::vector<Row> WateringDrops(const Dataset& drops, int kind, DropClass drop_class);

// One of the common drops, by weight.
std::optional<Row> DrawCommonDrop(const Dataset& drops, int kind, Random& random);

// The row of `Festival_watering_glob` for watering `count` times in one action.
std::optional<Row> WateringAction(const Dataset& actions, int kind, int count);

// The rewards of `Festival_watering_total` that a total of waterings has earned.
std::vector<Row> WateringMilestonesReached(const Dataset& rewards, int kind, int waterings);

}  // namespace orvik::game::economy
