#pragma once

#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// The point event. Its content depends on the world level; a level outside every band has none.
namespace orvik::game::economy {

// The tiers of `Activities_Bash_Reward`, lowest first.
std::vector<Row> PointLadder(const Dataset& tiers, int world_level);

// The reward of each tier that `points` reach.
std::vector<BoundItemCount> PointRewards(const Dataset& tiers, int world_level, int points);

// The tasks of `Activities_bash_active`, in display order.
std::vector<Row> PointTasks(const Dataset& tasks, int world_level);

// From `Activities_bash`: the gift for the whole band, the gifts whose threshold `count` has
// reached, and the gift of places 1 to 3.
std::vector<BoundItemCount> BandGift(const Dataset& gifts, int world_level);
std::vector<BoundItemCount> ThresholdGifts(const Dataset& gifts, int world_level, int count);
std::vector<BoundItemCount> PlaceGift(const Dataset& gifts, int world_level, int place);

// From `Activities_Vantel`.
std::vector<Row> PrizeList(const Dataset& prizes, int world_level);

}  // namespace orvik::game::economy
