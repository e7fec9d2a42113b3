#pragma once

#include <optional>

#include "orvik/game/dataset.h"

// Acupoints and war flags.
namespace orvik::game::growth {

// From `acupointUp`: one of an acupoint's points, from 1.
std::optional<Row> AcupointPoint(const Dataset& points, int acupoint, int point);

// From `acupoint_prop`. Only every fifth level has a bonus.
std::optional<Row> AcupointBonus(const Dataset& bonuses, int acupoint, int level);

// From `flag_level`.
std::optional<Row> FlagLevel(const Dataset& levels, int flag, int level);

}  // namespace orvik::game::growth
