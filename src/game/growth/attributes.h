#pragma once

#include <optional>
#include <span>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// Attributes and battle-power advice.
namespace orvik::game::growth {

// Ordered by the `orderby` of `battleprop`, the lower code first where two share a place. Codes
// that the catalogue lacks are left out.
std::vector<BattlePropValue> InDisplayOrder(const Dataset& catalogue,
                                            std::span<const BattlePropValue> props);

struct PowerAdvice {
  int low = 0;
  int recommended = 0;
  int high = 0;
  std::vector<Row> entries;  // in display order
};

// From `ImprovePower` and `ImprovePowerID`. Throws when the level names an entry that is missing.
std::optional<PowerAdvice> AdviceForLevel(const Dataset& levels, const Dataset& entries, int level);

// From `ImprovePowerID`.
std::optional<Row> AdviceEntry(const Dataset& entries, int type, int step);

}  // namespace orvik::game::growth
