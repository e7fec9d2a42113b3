#pragma once

#include <vector>

#include "orvik/game/dataset.h"

// Lookups in `money`, whose keys are the currency codes.
namespace orvik::game::economy {

// The currencies that players see, in display order.
std::vector<Row> ShownCurrencies(const Dataset& money);

std::vector<Row> CurrenciesOfGroup(const Dataset& money, int group);

}  // namespace orvik::game::economy
