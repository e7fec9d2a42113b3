/*
 * Finds a red packet's row by its amount and kind together.
 */
#include "orvik/game/social/red_packet.h"

#include "orvik/game/select.h"

namespace orvik::game::social {

std::optional<Row> RedPacket(const Dataset& packets, int amount, int kind) {
  return FindComposite(packets, amount, 10, kind);
}

}  // namespace orvik::game::social
