/*
 * Reads flower prices and finds red packet rows.
 */
#include "orvik/game/social/gifts.h"

#include "orvik/game/select.h"

namespace orvik::game::social {

std::optional<MoneyAmount> FlowerPrice(const Row& flower) {
  // Tested first, because Money fails on a list without exactly two numbers.
  if (flower.Ints("CostMoney").empty()) return std::nullopt;
  return Money(flower, "CostMoney");
}

std::optional<Row> FindRedPacket(const Dataset& packets, int amount, int kind) {
  return FindComposite(packets, amount, 10, kind);
}

}  // namespace orvik::game::social
