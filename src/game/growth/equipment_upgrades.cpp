/*
 * Looks up single rows by two numbers joined into one key, with a factor of 1000 for slots and 100
 * for groups.
 */
#include "orvik/game/growth/equipment_upgrades.h"

#include "orvik/game/select.h"

namespace orvik::game::growth {

std::optional<Row> TrackLevel(const Dataset& track, int slot, int level) {
  return FindComposite(track, slot, 1000, level);
}

std::optional<Row> AddedProperty(const Dataset& properties, int group, int grade) {
  return FindComposite(properties, group, 100, grade);
}

}  // namespace orvik::game::growth
