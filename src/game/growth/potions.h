#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"

// The potion list, `drug_plus`.
namespace orvik::game::growth {

// In display order.
std::vector<Row> PotionsOfTab(const Dataset& potions, int tab);

// The row of an item at a position of a tab, from 1.
std::optional<Row> Potion(const Dataset& potions, int item, int tab, int position);

}  // namespace orvik::game::growth
