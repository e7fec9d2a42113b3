#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// Guild levels, salaries and rewards.
namespace orvik::game::social {

// Both limits apply: a rank may have seats to spare in a guild that is full.
struct SeatCaps {
  std::optional<int> rank;  // nothing when the rank has no cap of its own
  int guild = 0;            // over all ranks together
  bool operator==(const SeatCaps&) const = default;
};

// From `guild`. Nothing for an unknown level or rank.
std::optional<SeatCaps> GuildSeatCaps(const Dataset& levels, int level, int rank);

// From `guild`: the experience that lifts a guild from `level` to the next. Nothing at the top.
std::optional<int> GuildExpToNextLevel(const Dataset& levels, int level);

// From `guild_salary`: the whole per cent of the band of ladder `type` that holds `value`.
std::optional<int> GuildSalaryPercent(const Dataset& salaries, int type, int value);

// From `guild_task_rew`. A band runs from its mark up to the next one; the last has no end.
std::vector<ItemCount> GuildTaskReward(const Dataset& rewards, int value);

// From `guild_translate`. Places past the last band get nothing.
std::vector<ItemCount> GuildRankingGift(const Dataset& gifts, int place);

}  // namespace orvik::game::social
