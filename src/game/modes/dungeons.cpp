/*
 * Reads dungeon data from rows: a single step, a run of steps, the milestones a floor has reached,
 * and the goal that ends a step. The goal is chosen by which columns are filled, because the
 * `parm` columns hold targets in one kind of step and a starting point in another.
 */
#include "orvik/game/modes/dungeons.h"

#include "orvik/game/select.h"

namespace orvik::game::modes {
namespace {

constexpr int kStepsPerSeries = 100;

// Counted from the spawns, because `parm4` does not always repeat it: one step leaves it 0 and some
// hold twice the number.
int KillTotal(const Row& step) {
  int per_wave = 0;
  for (const std::vector<double>& spawn : step.NumberLists("monsters", 2)) {
    per_wave += static_cast<int>(spawn[1]);
  }
  // Spawns of 2 and 4 monsters over 3 waves give (2 + 4) * 3 = 18.
  return per_wave * step.Int("wave");
}

TargetGoal Targets(const Row& step) {
  TargetGoal goal{{{step.Int("parm1"), step.Int("parm2")}, {step.Int("parm3"), step.Int("parm4")}}};
  // An id of 0 marks an unused pair. Once it is dropped, a target's position no longer tells which
  // columns it came from.
  std::erase_if(goal.targets, [](TargetGoal::Target target) { return target.id == 0; });
  return goal;
}

}  // namespace

std::optional<Row> DungeonStep(const Dataset& steps, int process_id) {
  return FindWhere(steps, "processId", process_id);
}

std::vector<Row> DungeonSeries(const Dataset& steps, int series) {
  std::vector<Row> found;
  for (const Row& step : SortedBy(steps, "processId")) {
    const int id = step.Int("processId");
    // The remainder must equal the number of steps found so far. With 300, 301 and 303, series 3
    // yields two steps: 303 leaves 3 where 2 is due, and so would any later id. A repeated 301 is
    // skipped likewise.
    if (id / kStepsPerSeries == series && id % kStepsPerSeries == std::ssize(found)) {
      found.push_back(step);
    }
  }
  return found;
}

StepGoal GoalOfStep(const Row& step) {
  const std::vector<int> monsters = step.Ints("killMonsterIds");
  if (!monsters.empty()) return KillGoal{monsters, KillTotal(step)};
  // This test has to come before the `parm` columns are read as targets, since a move keeps its
  // start in `parm2` and `parm3`.
  if (step.Numbers("pathfinding").empty()) return Targets(step);
  return MoveGoal{.from = {step.Number("parm2"), step.Number("parm3")},
                  .to = Point(step, "pathfinding")};
}

std::vector<Row> TowerMilestonesReached(const Dataset& milestones, int floor) {
  return Reached(milestones, "targetList", floor);
}

}  // namespace orvik::game::modes
