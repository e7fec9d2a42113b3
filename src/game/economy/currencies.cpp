/*
 * Selects currency rows, either those flagged by `ifshow`, sorted by `orderby`, or those of one
 * `money_type`.
 */
#include "orvik/game/economy/currencies.h"

#include "orvik/game/select.h"

namespace orvik::game::economy {

std::vector<Row> ShownCurrencies(const Dataset& money) {
  return SortedBy(Where(money, "ifshow", 1), "orderby");
}

std::vector<Row> CurrenciesOfGroup(const Dataset& money, int group) {
  return Where(money, "money_type", group);
}

}  // namespace orvik::game::economy
