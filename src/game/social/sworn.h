#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"

// Sworn brotherhood.
namespace orvik::game::social {

// The rows of `sworn` for one level, by slot. Level 0 has the single slot 0, which raises nothing.
std::vector<Row> SwornSlots(const Dataset& sworn, int level);

// Slot numbers can have gaps, and need not start at 1.
std::optional<Row> SwornSlot(const Dataset& sworn, int level, int slot);

}  // namespace orvik::game::social
