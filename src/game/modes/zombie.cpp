/*
 * Finds zombie actions and tasks by packed keys, or a map's actions by their `mapid`.
 */
#include "orvik/game/modes/zombie.h"

#include "orvik/game/select.h"

namespace orvik::game::modes {

std::optional<Row> ZombieAction(const Dataset& actions, int map, int time) {
  // Map 12 at time 345 has the key 120345; times from 10000 on find nothing.
  return FindComposite(actions, map, 10000, time);
}

std::vector<Row> ZombieActions(const Dataset& actions, int map) {
  return Where(actions, "mapid", map);
}

std::optional<Row> ZombieTask(const Dataset& tasks, int kind, int number) {
  return FindComposite(tasks, kind, 100, number);
}

}  // namespace orvik::game::modes
