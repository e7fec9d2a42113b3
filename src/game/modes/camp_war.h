#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// The camp war. Ranks and the rewards by grade are plain reads by key.
namespace orvik::game::modes {

// The `type` of a row of `camp_fighttarget`.
enum class CampGoalKind { kVictory, kKills, kAssists, kPoints, kDefeat, kDraw };

// The goals of one kind, the smallest target first.
std::vector<Row> CampGoals(const Dataset& goals, CampGoalKind kind);

// From `camp_findnpc`.
std::optional<Row> HideAndSeekStage(const Dataset& stages, int type, int level);

struct Waypoint {
  MapPoint point;
  int time = 0;
  bool announced = false;
  bool operator==(const Waypoint&) const = default;
};

// From `camp_protect_dart`: a camp's route from start to finish.
std::vector<Waypoint> EscortRoute(const Dataset& waypoints, int camp);

}  // namespace orvik::game::modes
