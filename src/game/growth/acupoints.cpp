#include "orvik/game/growth/acupoints.h"

#include "orvik/game/select.h"

namespace orvik::game::growth {

std::optional<Row> AcupointPoint(const Dataset& points, int acupoint, int point) {
  // By fields: the key ends in the point's top level, and the very first key breaks even that rule.
  return FindWhere(Where(points, "type", acupoint), "acupointId", point);
}

std::optional<Row> AcupointBonus(const Dataset& bonuses, int acupoint, int level) {
  return FindComposite(bonuses, acupoint, 1000, level);
}

std::optional<Row> FlagLevel(const Dataset& levels, int flag, int level) {
  return FindComposite(levels, flag, 10'000, level);
}

}  // namespace orvik::game::growth
