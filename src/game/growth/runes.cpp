/*
 * Selects rune rows by pool or position, draws a value from a pool in two steps (a row by weight,
 * then a number from its range), and finds rune skills by a computed key.
 */
#include "orvik/game/growth/runes.h"

#include "orvik/game/select.h"

namespace orvik::game::growth {

std::vector<Row> RunePool(const Dataset& attributes, int pool) {
  return SortedBy(Where(attributes, "prop_group", pool), "count");
}

std::optional<Row> RuneAttribute(const Dataset& attributes, int pool, int position) {
  return FindComposite(attributes, pool, 1000, position);
}

std::optional<BattlePropValue> DrawRuneAttribute(const Dataset& attributes, int pool,
                                                 Random& random) {
  const std::optional<Row> row = DrawRow(RunePool(attributes, pool), "weight", random);
  if (!row) return std::nullopt;
  const int value = DrawBetween(row->Int("min"), row->Int("max"), random);
  return BattlePropValue{row->Int("type"), static_cast<double>(value)};
}

std::optional<Row> RuneSkill(const Dataset& skills, int step, int place) {
  // Each part has one digit in the key. Without this check, step 0 with place 10 would give 1101,
  // which is step 1 with place 0.
  if (step < 0 || step > 9 || place < 0 || place > 9) return std::nullopt;
  // Step 2 and place 3 give key 1231.
  return skills.Find(1000 + 100 * step + 10 * place + 1);
}

}  // namespace orvik::game::growth
