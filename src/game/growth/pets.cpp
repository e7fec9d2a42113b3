/*
 * Finds pet array rows by key and converts between a training slot and its row number. Both
 * directions of that conversion build the slot with the same helper, so a slot read from a row
 * compares equal when it is searched for.
 */
#include "orvik/game/growth/pets.h"

#include "orvik/game/select.h"

namespace orvik::game::growth {
namespace {

TrainingSlot SlotOf(const Row& row) {
  return {row.Int("hole"), row.Int("degree"), row.Int("PropType")};
}

}  // namespace

std::optional<Row> PetArrayStage(const Dataset& arrays, int type, int stage) {
  return FindComposite(arrays, type, 100, stage);
}

std::optional<Row> PetArrayLevel(const Dataset& track, int level) {
  // Level 5 is key 105. The sum is made in lua::Integer, not in int.
  return track.Find(lua::Integer{100} + level);
}

std::optional<TrainingSlot> TrainingSlotAt(const Dataset& slots, int number) {
  const std::optional<Row> row = slots.Find(number);
  if (!row) return std::nullopt;
  return SlotOf(*row);
}

std::optional<int> TrainingSlotNumber(const Dataset& slots, const TrainingSlot& slot) {
  // The three fields are not part of a computed key, so this scans for the first row where all
  // three agree.
  const std::optional<Row> found =
      FindFirst(slots, [&](const Row& row) { return SlotOf(row) == slot; });
  if (!found) return std::nullopt;
  return found->key();
}

std::vector<Row> TrainingBands(const Dataset& bands, int quality) {
  return AllInBand(bands, {"minQuilaty", "maxQuilaty"}, quality);
}

}  // namespace orvik::game::growth
