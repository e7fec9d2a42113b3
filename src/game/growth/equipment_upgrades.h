#pragma once

#include <optional>

#include "orvik/game/dataset.h"

// Upgrade tracks and added properties of equipment.
namespace orvik::game::growth {

// From `Eq_Refine`, `Eq_Reinforce` or `Eq_Strengthen`: one level of an equipment slot.
std::optional<Row> TrackLevel(const Dataset& track, int slot, int level);

// From `equip_addprop`. Grades start at 0.
std::optional<Row> AddedProperty(const Dataset& properties, int group, int grade);

}  // namespace orvik::game::growth
