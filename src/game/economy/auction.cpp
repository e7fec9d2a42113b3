/*
 * Narrows the auction rows by day, list and world level, rolls which items appear, and computes
 * bid prices from an item's row.
 */
#include "orvik/game/economy/auction.h"

#include <algorithm>

#include "orvik/game/select.h"

namespace orvik::game::economy {

std::vector<Row> AuctionItems(const Dataset& auction, int daily_id, int list, int world_level) {
  return AllInBand(Where(Where(auction, "dailyId", daily_id), "type", list),
                   {"worldlevel_min", "worldlevel_max"}, world_level);
}

std::vector<Row> DrawAuctionItems(Rows items, Random& random) {
  return Filter(items, [&](const Row& item) { return DrawChance(item.Int("random"), random); });
}

// With a start of 100, a step of 20 and a highest price of 150, the third bid is 140 and the
// fourth 150. The sum is formed in lua::Integer, so a large `nth` reaches the cap before the
// result is narrowed to int.
std::optional<int> BidPrice(const Row& item, AuctionPhase phase, int nth) {
  if (nth < 1) return std::nullopt;
  const bool guild = phase == AuctionPhase::kGuild;
  const lua::Integer start = item.Int(guild ? "baseGold" : "allBaseGold");
  const lua::Integer step = item.Int(guild ? "guildAdd" : "allAdd");
  const lua::Integer highest = item.Int(guild ? "maxGold" : "allMaxGold");
  return static_cast<int>(std::min(start + (nth - 1) * step, highest));
}

}  // namespace orvik::game::economy
