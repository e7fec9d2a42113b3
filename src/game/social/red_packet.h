#pragma once

#include <optional>

#include "orvik/game/dataset.h"

// Red packets.
namespace orvik::game::social {

// From `redpackets`. The row's `num` lists the portion counts that the sender may choose from.
std::optional<Row> RedPacket(const Dataset& packets, int amount, int kind);

}  // namespace orvik::game::social
