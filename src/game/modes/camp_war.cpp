/*
 * Reads the camp war's goals, stages and escort routes from their rows.
 */
#include "orvik/game/modes/camp_war.h"

#include "orvik/game/select.h"

namespace orvik::game::modes {

std::vector<Row> CampGoals(const Dataset& goals, CampGoalKind kind) {
  // The enum's order is the data's numbering, 0 for victory to 5 for a draw, so its members cannot
  // be reordered freely.
  return SortedBy(Where(goals, "type", static_cast<int>(kind)), "numb");
}

std::optional<Row> HideAndSeekStage(const Dataset& stages, int type, int level) {
  return FindComposite(stages, type, 10, level);
}

std::vector<Waypoint> EscortRoute(const Dataset& waypoints, int camp) {
  std::vector<Waypoint> route;
  // Nothing is sorted here: the route runs in the order of the dataset's rows.
  for (const Row& row : Where(waypoints, "camp", camp)) {
    route.push_back({.point = {row.Number("posX"), row.Number("poxY")},
                     .time = row.Int("time"),
                     .announced = row.Int("notice") == 1});
  }
  return route;
}

}  // namespace orvik::game::modes
