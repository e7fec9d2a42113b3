#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/draw.h"
#include "orvik/game/values.h"

// The equipment of `Eq_Two` and its random parts. An `item` is a row of that dataset. Each draw
// makes one choice; how many an item gets, and whether they may repeat, is the caller's rule.
namespace orvik::game::growth {

// The digits of an item's id.
struct EqTwoItemId {
  int equip_level = 0;  // 90, 110, 130 or 150
  int quality = 0;      // 0 to 5
  int slot = 0;         // 1 to 8
  int stars_class = 0;
  int quality_class = 0;
  int curse_class = 0;
  int tail = 0;  // two digits
  bool operator==(const EqTwoItemId&) const = default;
};

// Neither needs a row. Both answer nothing for another equipment level, a quality above 5 or a slot
// outside 1 to 8, as in the id of any other kind of item.
std::optional<EqTwoItemId> ReadEqTwoItemId(int id);
std::optional<int> FormEqTwoItemId(const EqTwoItemId& parts);

// A class's rows of `Eq_Affix`, from index 1 to its count in `Eq_Affix_all`.
std::vector<Row> AffixesOfClass(const Dataset& affixes, const Dataset& counts, int affix_class);

// Draws a class from the item's `Affix_Class`, then an affix of that class.
std::optional<Row> DrawAffix(const Dataset& affixes, const Dataset& counts, const Row& item,
                             Random& random);

// A row of `Eq_Skill`; nothing when the draw from `Eq_skill_Class` falls on class 0.
std::optional<Row> DrawSkill(const Dataset& skills, const Row& item, Random& random);

struct AdditionalRange {
  std::string_view attribute;  // the column's name, such as "Atk_Phy"; it never dangles
  int min = 0;
  int max = 0;  // included
  bool operator==(const AdditionalRange&) const = default;
};

// The one range that a row of `Eq_Additional` holds. Throws when it holds none or several.
AdditionalRange RangeOfAdditional(const Row& additional);

// The rows of `Eq_Additional` that an item draws from.
std::vector<Row> AdditionalsFor(const Dataset& additionals, const Row& item);

struct AdditionalAttribute {
  std::string_view attribute;
  int amount = 0;
};

// One of those rows by weight, and any amount of its range with equal chance.
std::optional<AdditionalAttribute> DrawAdditional(const Dataset& additionals, const Row& item,
                                                  Random& random);

// The rows of `Eq_Curse_V` of a type whose band holds an equipment level. Bands may overlap.
std::vector<Row> CursesFor(const Dataset& curses, int type, int equip_level);

// One of those rows by weight, and any amount of its range with equal chance.
std::optional<BattlePropValue> DrawCurse(const Dataset& curses, int type, int equip_level,
                                         Random& random);

// From `Eq_Clothes`.
std::optional<Row> SuitSkillTier(const Dataset& tiers, int skill_type, int skill_level);

}  // namespace orvik::game::growth
