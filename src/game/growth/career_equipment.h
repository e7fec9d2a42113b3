#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"

// Career equipment: its item ids and collection sets.
namespace orvik::game::growth {

// The digits C LLL Q SS of a piece's item id, which is its key in `equip_composite` and
// `equip_collect`.
struct EquipItemId {
  bool InSpecialSet() const { return level_code == 0; }

  // The `collcetId` of the piece's collection set.
  int SetId() const { return career * 10'000 + level_code * 10 + quality; }

  int career = 0;  // 1 to 4
  int level_code = 0;
  int quality = 0;  // in a special set, the set's number
  int slot = 0;     // 1 to 10
  bool operator==(const EquipItemId&) const = default;
};

// Both answer nothing when a part lies outside its range, as in the id of any other kind of item.
std::optional<EquipItemId> ReadEquipItemId(int id);
std::optional<int> FormEquipItemId(const EquipItemId& parts);

// The level code of equipment levels 1 to 9, and of level 0, the special sets. Higher levels have
// codes of their own that follow no rule.
std::optional<int> LevelCode(int equipment_level);

// A set's rows of `equip_collect`, by slot.
std::vector<Row> SetPieces(const Dataset& collection, int set_id);

}  // namespace orvik::game::growth
