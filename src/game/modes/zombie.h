#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"

// The zombie mode.
namespace orvik::game::modes {

// From `Zombie_Action`: the action of a map at exactly `time`, or all of them in time order.
std::optional<Row> ZombieAction(const Dataset& actions, int map, int time);
std::vector<Row> ZombieActions(const Dataset& actions, int map);

// From `Zombie_Task`; the tasks of a kind count from 1.
std::optional<Row> ZombieTask(const Dataset& tasks, int kind, int number);

}  // namespace orvik::game::modes
