#pragma once

#include <optional>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// What it costs to summon other players.
namespace orvik::game::social {

enum class SummonsScope { kCamp, kCampOfficers, kGuildMembers, kWholeGuild, kSpouse, kMentoring };

// A summons with neither is free.
struct SummonsPrice {
  std::optional<int> item;
  std::optional<MoneyAmount> money;
  bool operator==(const SummonsPrice&) const = default;
};

// For a row of `player_callothers`.
SummonsPrice PriceOfSummons(const Row& prices, SummonsScope scope);

}  // namespace orvik::game::social
