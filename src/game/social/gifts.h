#pragma once

#include <optional>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

namespace orvik::game::social {

// For a row of `flower`; nothing for one that is sent out of the bag.
std::optional<MoneyAmount> FlowerPrice(const Row& flower);

// From `redpackets`. The row's `num` lists the portion counts that the sender may choose from.
std::optional<Row> FindRedPacket(const Dataset& packets, int amount, int kind);

}  // namespace orvik::game::social
