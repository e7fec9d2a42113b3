#pragma once

#include <optional>

#include "orvik/game/dataset.h"
#include "orvik/game/draw.h"
#include "orvik/game/values.h"

// Flipping cards and spinning the wheel.
namespace orvik::game::economy {

// A card by weight, out of `turn_card` or those of its rows still in play. Never a special prize.
std::optional<Row> FlipCard(Rows cards, Random& random);

struct Spin {
  int cost = 0;
  int slot = 0;  // from 1
  MoneyAmount payout;
};

// A player's `nth` spin of `turnplate`, counted from 1; nothing past the last step.
std::optional<Spin> SpinWheel(const Dataset& steps, int nth, Random& random);

}  // namespace orvik::game::economy
