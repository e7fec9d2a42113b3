#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// Dungeon steps and the solo tower.
namespace orvik::game::modes {

// From `copyProcess`: one step by its `processId`, or a series from step 0 up to the first gap.
std::optional<Row> DungeonStep(const Dataset& steps, int process_id);
std::vector<Row> DungeonSeries(const Dataset& steps, int series);

struct KillGoal {
  std::vector<int> monsters;  // whose kills count
  int total = 0;              // all spawns of all waves
  bool operator==(const KillGoal&) const = default;
};

struct TargetGoal {
  struct Target {
    int id = 0;  // a monster to kill or an object to activate
    int count = 0;
    bool operator==(const Target&) const = default;
  };

  std::vector<Target> targets;
  bool operator==(const TargetGoal&) const = default;
};

struct MoveGoal {
  MapPoint from;
  MapPoint to;
  bool operator==(const MoveGoal&) const = default;
};

using StepGoal = std::variant<KillGoal, TargetGoal, MoveGoal>;

// What ends a step: its kill list if it has one, else its destination, else its targets.
StepGoal GoalOfStep(const Row& step);

// The rows of `single_tower_linerew` that reaching `floor` has earned.
std::vector<Row> TowerMilestonesReached(const Dataset& milestones, int floor);

}  // namespace orvik::game::modes
