/*
 * Puts attribute values in catalogue order, and gathers the power advice for a level by following
 * the entry ids in that level's row.
 */
#include "orvik/game/growth/attributes.h"

#include "orvik/game/select.h"

namespace orvik::game::growth {

std::vector<BattlePropValue> InDisplayOrder(const Dataset& catalogue,
                                            std::span<const BattlePropValue> props) {
  std::vector<BattlePropValue> ordered;
  // The catalogue drives the outer loop, so its order decides the result. A code that `props`
  // repeats is kept each time, in the order given.
  for (const Row& attribute : SortedBy(catalogue, "orderby")) {
    for (const BattlePropValue& prop : props) {
      if (prop.prop == attribute.key()) ordered.push_back(prop);
    }
  }
  return ordered;
}

std::optional<PowerAdvice> AdviceForLevel(const Dataset& levels, const Dataset& entries,
                                          int level) {
  const std::optional<Row> row = FindWhere(levels, "level", level);
  if (!row) return std::nullopt;
  PowerAdvice advice{row->Int("fightMin"), row->Int("fight"), row->Int("fightMax"), {}};
  // The entries keep the order of `powerId`, which is their display order.
  for (const int id : row->Ints("powerId")) {
    advice.entries.push_back(Follow(*row, "powerId", entries, id));
  }
  return advice;
}

std::optional<Row> AdviceEntry(const Dataset& entries, int type, int step) {
  return FindComposite(entries, type, 1000, step);
}

}  // namespace orvik::game::growth
