#include "orvik/game/growth/potions.h"

#include "orvik/game/select.h"

namespace orvik::game::growth {

std::vector<Row> PotionsOfTab(const Dataset& potions, int tab) {
  return SortedBy(Where(potions, "type", tab), "ordernum");
}

std::optional<Row> Potion(const Dataset& potions, int item, int tab, int position) {
  // By fields, since positions from 10 carry into the key's tab digit: tab 2, position 10 and
  // tab 3, position 0 would be one key.
  return FindFirst(potions, [&](const Row& row) {
    return row.Int("itemid") == item && row.Int("type") == tab && row.Int("ordernum") == position;
  });
}

}  // namespace orvik::game::growth
