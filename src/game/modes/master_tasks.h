#pragma once

#include <optional>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// Master tasks.
namespace orvik::game::modes {

// The row of `task_master` for a player level; outside its bands there are no master tasks.
std::optional<Row> MasterTaskBand(const Dataset& bands, int level);

struct MasterTaskPrices {
  MoneyAmount change;
  MoneyAmount complete_at_once;
  MoneyAmount orange;
};

// From a row of `task_masterexpend`.
MasterTaskPrices PricesOfMasterTask(const Row& prices);

}  // namespace orvik::game::modes
