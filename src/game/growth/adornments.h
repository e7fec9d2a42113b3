#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"

// Souls, totems and wing gems.
namespace orvik::game::growth {

// From `soul_type`. Types start at 0.
std::optional<Row> SoulType(const Dataset& types, int type);

// From `totem_refin_pool`. A quality on the edge between two bands lies in both.
std::vector<Row> TotemBands(const Dataset& bands, int quality);

// From `wing_gem`. Slots start at 1.
std::optional<Row> WingGemSlot(const Dataset& slots, int wing_quality, int slot);

}  // namespace orvik::game::growth
