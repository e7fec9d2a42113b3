/*
 * Packs and unpacks item ids, and makes the random choices for an item's affix, skill, additional
 * attribute and curse. A draw first narrows a dataset to the rows that the item, or a type and
 * level, allows, then picks one by weight. Additional attributes and curses take a second draw for
 * the amount. Each draw advances the caller's generator, so the order of the draws decides what a
 * seeded run produces.
 */
#include "orvik/game/growth/random_equipment.h"

#include <array>

#include "orvik/game/select.h"

namespace orvik::game::growth {
namespace {

// The columns searched for a range. A range in a column outside this list goes unseen, and its row
// fails as having none.
constexpr std::array kRangeFields = {
    "Hp",      "Atk_Phy", "Atk_Mag",       "Def_Phy",    "Def_Mag", "Critical", "Critical_Atkdown",
    "Hitrate", "Dodge",   "Critical_down", "Break_down",
};

// Equipment levels 90, 110, 130 and 150, and a quality grade of 0 to 5.
bool IsValid(const EqTwoItemId& parts) {
  const auto below = [](int value, int bound) { return 0 <= value && value < bound; };
  const bool known_level = parts.equip_level == 90 || parts.equip_level == 110 ||
                           parts.equip_level == 130 || parts.equip_level == 150;
  // Besides turning away ids of other kinds, these bounds keep each part within its own digits, so
  // that packing cannot carry into the part to its left.
  return known_level && below(parts.quality, 6) && parts.slot >= 1 && parts.slot <= 8 &&
         below(parts.stars_class, 10) && below(parts.quality_class, 10) &&
         below(parts.curse_class, 10) && below(parts.tail, 100);
}

}  // namespace

// Takes the id apart from the left: 91203456 is level 90, quality 1, slot 2, stars class 0,
// quality class 3, curse class 4 and tail 56. The level has no upper digit cut off, so 11 in front
// reads as 110. Negative and short ids end up with an unknown level and give nothing.
std::optional<EqTwoItemId> ReadEqTwoItemId(int id) {
  const EqTwoItemId parts{
      .equip_level = id / 10'000'000 * 10,
      .quality = id / 1'000'000 % 10,
      .slot = id / 100'000 % 10,
      .stars_class = id / 10'000 % 10,
      .quality_class = id / 1000 % 10,
      .curse_class = id / 100 % 10,
      .tail = id % 100,
  };
  if (!IsValid(parts)) return std::nullopt;
  return parts;
}

std::optional<int> FormEqTwoItemId(const EqTwoItemId& parts) {
  if (!IsValid(parts)) return std::nullopt;
  // The largest level contributes 150,000,000, so the sum fits an int of 32 bits.
  return parts.equip_level / 10 * 10'000'000 + parts.quality * 1'000'000 + parts.slot * 100'000 +
         parts.stars_class * 10'000 + parts.quality_class * 1000 + parts.curse_class * 100 +
         parts.tail;
}

std::vector<Row> AffixesOfClass(const Dataset& affixes, const Dataset& counts, int affix_class) {
  // The count bounds the index, so rows of the class beyond it are never drawn. A class without a
  // count row has no affixes here.
  const std::optional<Row> count = counts.Find(affix_class);
  if (!count) return {};
  return Reached(Where(affixes, "Class_Id", affix_class), "index", count->Int("allCount"));
}

std::optional<Row> DrawAffix(const Dataset& affixes, const Dataset& counts, const Row& item,
                             Random& random) {
  const std::optional<int> affix_class = DrawId(item, "Affix_Class", random);
  if (!affix_class) return std::nullopt;
  return DrawRow(AffixesOfClass(affixes, counts, *affix_class), "Weight", random);
}

std::optional<Row> DrawSkill(const Dataset& skills, const Row& item, Random& random) {
  const std::optional<int> skill_class = DrawId(item, "Eq_skill_Class", random);
  if (!skill_class) return std::nullopt;
  return skills.Find(*skill_class);
}

// Goes through all the columns even after finding a range, since a second one must fail too. With
// {10, 20} under "Atk_Phy" and {0} elsewhere, the result is "Atk_Phy" from 10 to 20.
AdditionalRange RangeOfAdditional(const Row& additional) {
  std::optional<AdditionalRange> range;
  for (const std::string_view field : kRangeFields) {
    const std::vector<int> ends = additional.Ints(field);
    if (ends == std::vector{0}) continue;
    // Must come before the ends are read, as an empty or one-number list has no second entry.
    if (ends.size() != 2) additional.Fail(field, "expected {min, max} or {0}");
    if (range) additional.Fail(field, "a row holds only one range");
    // The name is taken from the constant array and not from the row, so it outlives the row.
    range = {field, ends[0], ends[1]};
  }
  if (!range) additional.Fail(kRangeFields[0], "no range here or in any other column");
  return *range;
}

std::vector<Row> AdditionalsFor(const Dataset& additionals, const Row& item) {
  return Where(additionals, "Class_Id", item.Int("Additional_Class"));
}

std::optional<AdditionalAttribute> DrawAdditional(const Dataset& additionals, const Row& item,
                                                  Random& random) {
  const std::optional<Row> row = DrawRow(AdditionalsFor(additionals, item), "Weight", random);
  if (!row) return std::nullopt;
  const AdditionalRange range = RangeOfAdditional(*row);
  return AdditionalAttribute{range.attribute, DrawBetween(range.min, range.max, random)};
}

std::vector<Row> CursesFor(const Dataset& curses, int type, int equip_level) {
  return Filter(Where(curses, "Type", type),
                [&](const Row& curse) { return InPairBand(curse, "Level", equip_level); });
}

std::optional<BattlePropValue> DrawCurse(const Dataset& curses, int type, int equip_level,
                                         Random& random) {
  const std::optional<Row> curse = DrawRow(CursesFor(curses, type, equip_level), "Weight", random);
  if (!curse) return std::nullopt;
  const int amount = DrawBetween(curse->Int("Value_min"), curse->Int("Value_max"), random);
  return BattlePropValue{curse->Int("Value_Type"), static_cast<double>(amount)};
}

std::optional<Row> SuitSkillTier(const Dataset& tiers, int skill_type, int skill_level) {
  return FindComposite(tiers, skill_type, 1000, skill_level);
}

}  // namespace orvik::game::growth
