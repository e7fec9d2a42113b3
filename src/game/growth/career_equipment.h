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

  int career = 0;      // 1 to 4; always 1 in a special set
  int level_code = 0;  // 000, 001, 020 to 090 in tens, 105 to 315 in tens: see LevelCode
  int quality = 0;     // 0 to 5; in a special set, the set's number (0 to 9)
  int slot = 0;        // 1 to 10
  bool operator==(const EquipItemId&) const = default;
};

// Both answer nothing when a part lies outside its range (a career of 0 or 5, a level code such as
// 010, 100 or 325, a quality of 6 or a slot of 11), as in the id of any other kind of item.
std::optional<EquipItemId> ReadEquipItemId(int id);
std::optional<int> FormEquipItemId(const EquipItemId& parts);

// The level code of equipment levels 0 (the special sets) to 31: 000, then 001 for level 1, ten
// times the level for 2 to 9, and ten times the level plus five from 10 on (115 is level 11).
// Nothing for other levels.
std::optional<int> LevelCode(int equipment_level);

// A set's rows of `equip_collect`, by slot.
std::vector<Row> SetPieces(const Dataset& collection, int set_id);

}  // namespace orvik::game::growth
