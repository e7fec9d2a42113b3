#include "orvik/game/growth/career_equipment.h"

#include "orvik/game/select.h"

namespace orvik::game::growth {
namespace {

bool Within(int value, int low, int high) { return low <= value && value <= high; }

bool IsValid(const EquipItemId& parts) {
  return Within(parts.career, 1, 4) && Within(parts.level_code, 0, 999) &&
         Within(parts.quality, 0, 9) && Within(parts.slot, 1, 10);
}

}  // namespace

std::optional<EquipItemId> ReadEquipItemId(int id) {
  const EquipItemId parts{
      .career = id / 1'000'000,
      .level_code = id / 1000 % 1000,
      .quality = id / 100 % 10,
      .slot = id % 100,
  };
  if (!IsValid(parts)) return std::nullopt;
  return parts;
}

std::optional<int> FormEquipItemId(const EquipItemId& parts) {
  if (!IsValid(parts)) return std::nullopt;
  return parts.SetId() * 100 + parts.slot;
}

std::optional<int> LevelCode(int equipment_level) {
  if (!Within(equipment_level, 0, 9)) return std::nullopt;
  return equipment_level == 1 ? 1 : equipment_level * 10;
}

std::vector<Row> SetPieces(const Dataset& collection, int set_id) {
  return Where(collection, "collcetId", set_id);
}

}  // namespace orvik::game::growth
