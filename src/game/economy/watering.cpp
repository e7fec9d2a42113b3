/*
 * Reads the watering drops, action rows and milestones of a festival kind, and draws a random
 * common drop.
 */
#include "orvik/game/economy/watering.h"

#include "orvik/game/select.h"

namespace orvik::game::economy {

std::vector<Row> WateringDrops(const Dataset& drops, int kind, DropClass drop_class) {
  return Where(Where(drops, "type", kind), "subtype", static_cast<int>(drop_class));
}

std::optional<Row> DrawCommonDrop(const Dataset& drops, int kind, Random& random) {
  // The draw sees only the common rows, so a limited drop can't come out and its weight doesn't
  // change the odds.
  return DrawRow(WateringDrops(drops, kind, DropClass::kCommon), "weight", random);
}

std::optional<Row> WateringAction(const Dataset& actions, int kind, int count) {
  return FindComposite(actions, kind, 1000, count);
}

std::vector<Row> WateringMilestonesReached(const Dataset& rewards, int kind, int waterings) {
  return Reached(Where(rewards, "type", kind), "count", waterings);
}

}  // namespace orvik::game::economy
