#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/draw.h"
#include "orvik/game/values.h"

// Rune attributes and skills.
namespace orvik::game::growth {

// From `rune_prop`: a pool's rows in order, and one of them by its position, from 1.
std::vector<Row> RunePool(const Dataset& attributes, int pool);
std::optional<Row> RuneAttribute(const Dataset& attributes, int pool, int position);

// One row of a pool by weight, and any value of its range with equal chance.
std::optional<BattlePropValue> DrawRuneAttribute(const Dataset& attributes, int pool,
                                                 Random& random);

// From `rune_skill_pool`. The value step and the place within it both start at 0.
std::optional<Row> RuneSkill(const Dataset& skills, int step, int place);

}  // namespace orvik::game::growth
