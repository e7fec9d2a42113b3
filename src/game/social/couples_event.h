#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// The couples' event.
namespace orvik::game::social {

struct Milestone {
  int key = 0;
  std::vector<ItemCount> reward;
};

// From `lovers_angle`.
std::vector<Milestone> PointMilestonesReached(const Dataset& milestones, int points);

// From `lovers_avtive`, among the milestones of one kind of condition.
std::vector<Milestone> ConditionMilestonesReached(const Dataset& milestones, int kind, int amount);

// From `lovers_collection`, or from `watering_collection`, which has the same fields.
std::vector<Milestone> CollectionThresholdsReached(const Dataset& thresholds, int count);

struct LoveLetter {
  std::string text;  // a text reference
  std::vector<ItemCount> attachments;
};

// From `lovers_letter`; `number` counts from 1 within the kind.
std::optional<LoveLetter> FindLoveLetter(const Dataset& letters, int kind, int number);

struct CouplesExchange {
  std::vector<ItemCount> price;
  ItemCount prize;
};

// What a row of `lovers_prize` takes and gives; nothing once `times_made` has reached its limit.
std::optional<CouplesExchange> NextCouplesExchange(const Row& offer, int times_made);

// From `lovers_rank`: line `number` of a ranking's prize table, whether a band of places or not.
std::optional<Row> CouplesRankingLine(const Dataset& prizes, int ranking, int number);

// From `lovers_rank`. Places past the last band get nothing.
std::vector<ItemCount> CouplesRankingPrize(const Dataset& prizes, int ranking, int place);

}  // namespace orvik::game::social
