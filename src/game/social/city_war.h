#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"

namespace orvik::game::social {

// The tree of `guild_citywar`.
std::optional<Row> CityWarRoot(const Dataset& nodes);

// Nothing for the root.
std::optional<Row> CityWarParent(const Dataset& nodes, const Row& node);

// In the order of the node's `attack` list; an outer node has none.
std::vector<Row> CityWarChildren(const Dataset& nodes, const Row& node);

}  // namespace orvik::game::social
