#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/draw.h"

// Lookups in `auction`.
namespace orvik::game::economy {

enum class AuctionPhase { kGuild, kAllServer };

// What one list of a daily activity can yield at a world level, by `index`.
std::vector<Row> AuctionItems(const Dataset& auction, int daily_id, int list, int world_level);

// Those of `items` that are put up, each by its own chance.
std::vector<Row> DrawAuctionItems(Rows items, Random& random);

// The `nth` bid of a phase: the first is the start price, and each later one a step more, up to the
// highest price. Nothing before the first.
std::optional<int> BidPrice(const Row& item, AuctionPhase phase, int nth);

}  // namespace orvik::game::economy
