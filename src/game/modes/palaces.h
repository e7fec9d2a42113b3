#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "orvik/game/dataset.h"

// The underground palaces. Layers (by map id) and buffs (by count) are plain reads by key.
namespace orvik::game::modes {

// From `UnderCrossKillNotice` or `UndergroundKillNotice`. Only the exact count is announced.
std::optional<Row> KillNotice(const Dataset& notices, int kills);

// From `UnderCross_task` or `Underground_task`, by the `sort` number that both palaces share.
std::optional<Row> PalaceTask(const Dataset& tasks, int number);

struct TaskItemPoint {
  int item = 0;
  std::array<double, 3> coordinate{};
  bool operator==(const TaskItemPoint&) const = default;
};

// From `car`: the task items of a cross-server layer on a day, in point order.
std::vector<TaskItemPoint> TaskItemPoints(const Dataset& points, int map, int day);

// The numbers of a text such as "{47.76,38,49}"; nothing for "" or any other form.
std::optional<std::array<double, 3>> ParseCoordinate(std::string_view text);

}  // namespace orvik::game::modes
