/*
 * Picks the master task row for a player level and pairs each price with its currency column.
 */
#include "orvik/game/modes/master_tasks.h"

#include "orvik/game/select.h"

namespace orvik::game::modes {

std::optional<Row> MasterTaskBand(const Dataset& bands, int level) {
  return FindBand(bands, {"minLV", "maxLv"}, level);
}

MasterTaskPrices PricesOfMasterTask(const Row& prices) {
  // The currency columns are numbered one behind: `moneytype` goes with the first price,
  // `moneytype1` with the second.
  return {.change = Money(prices, "moneytype", "altercost"),
          .complete_at_once = Money(prices, "moneytype1", "completecost"),
          .orange = Money(prices, "moneytype2", "orangecost")};
}

}  // namespace orvik::game::modes
