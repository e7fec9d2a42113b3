/*
 * Looks up the rows of souls, totems and wing gems by type, by quality band, or by quality and
 * slot.
 */
#include "orvik/game/growth/adornments.h"

#include "orvik/game/select.h"

namespace orvik::game::growth {

std::optional<Row> SoulType(const Dataset& types, int type) {
  // Matched on the field, not on the row's key.
  return FindWhere(types, "type", type);
}

std::vector<Row> TotemBands(const Dataset& bands, int quality) {
  return AllInBand(bands, {"quality_min", "quality_max"}, quality);
}

std::optional<Row> WingGemSlot(const Dataset& slots, int wing_quality, int slot) {
  return FindComposite(slots, wing_quality, 100, slot);
}

}  // namespace orvik::game::growth
