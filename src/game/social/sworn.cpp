#include "orvik/game/social/sworn.h"

#include "orvik/game/select.h"

namespace orvik::game::social {

// These go by the fields, because the key of level 0 does not follow level * 100 + slot.
std::vector<Row> SwornSlots(const Dataset& sworn, int level) {
  return Where(sworn, "level", level);
}

std::optional<Row> SwornSlot(const Dataset& sworn, int level, int slot) {
  return FindWhere(SwornSlots(sworn, level), "type", slot);
}

}  // namespace orvik::game::social
