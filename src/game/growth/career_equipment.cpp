#include "orvik/game/growth/career_equipment.h"

#include "orvik/game/select.h"

namespace orvik::game::growth {
namespace {

bool Within(int value, int low, int high) { return low <= value && value <= high; }

constexpr int kTopLevel = 31;

// Exactly the codes that LevelCode gives.
bool IsLevelCode(int code) { return LevelCode(code == 1 ? 1 : code / 10) == code; }

// A piece of a special set is always of career 1, and its quality digit is the set's number; other
// pieces have a quality grade of 0 to 5.
bool IsValid(const EquipItemId& parts) {
  if (!Within(parts.career, 1, 4) || !IsLevelCode(parts.level_code) || !Within(parts.slot, 1, 10)) {
    return false;
  }
  return parts.InSpecialSet() ? parts.career == 1 && Within(parts.quality, 0, 9)
                              : Within(parts.quality, 0, 5);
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
  if (!Within(equipment_level, 0, kTopLevel)) return std::nullopt;
  if (equipment_level == 1) return 1;
  return equipment_level * 10 + (equipment_level >= 10 ? 5 : 0);
}

std::vector<Row> SetPieces(const Dataset& collection, int set_id) {
  return Where(collection, "collcetId", set_id);
}

}  // namespace orvik::game::growth
