#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/draw.h"
#include "orvik/game/values.h"

// The server arena, which ranks by place (1 the best), and the cross-server arena, by score.
namespace orvik::game::modes {

// The row of `arena` for a place.
std::optional<Row> ArenaTier(const Dataset& tiers, int place);

// From `arena_point`.
std::vector<ItemCount> ArenaPlaceReward(const Dataset& rewards, int place);

// From `arena_refresh`. Refreshes count from 1; those past the last row have no price.
std::optional<MoneyAmount> ArenaRefreshPrice(const Dataset& prices, int refresh);

// The last rank of `crossArena` that `score` reaches along `NextID`; nothing below the first.
// Throws when the chain breaks off or runs in a circle.
std::optional<Row> CrossArenaRank(const Dataset& ranks, int score);

// What a set of `crossArenaScore` pays for a rank (a key of `crossArena`) or for a place.
std::vector<ItemCount> RankSettlement(const Dataset& settlements, int set, int rank);
std::vector<ItemCount> PlaceSettlement(const Dataset& settlements, int set, int place);

// From `crossArenaGlory`: what a step of a set pays, and the steps that `glory` has earned.
std::vector<ItemCount> GloryStepReward(const Dataset& steps, int set, int step);
std::vector<Row> GloryStepsReached(const Dataset& steps, int set, int glory);

// From `crossArenaTask`. The draw takes the whole dataset or any selection from it.
std::optional<Row> CrossArenaTask(const Dataset& tasks, int kind, int target);
std::optional<Row> DrawCrossArenaTask(Rows tasks, Random& random);

// The robot ids of `crossArenaRobot` for a player level.
std::vector<int> RobotsForLevel(const Dataset& robots, int level);

}  // namespace orvik::game::modes
