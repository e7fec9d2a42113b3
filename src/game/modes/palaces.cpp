/*
 * Looks up palace notices and tasks by a number field, and turns the rows of a map and day into
 * item points. Coordinates are stored as text, so the points pass through the parser below, which
 * reports a bad form by returning nothing and leaves the error to its caller.
 */
#include "orvik/game/modes/palaces.h"

#include <string>

#include "orvik/base/number_text.h"
#include "orvik/game/select.h"

namespace orvik::game::modes {

std::optional<Row> KillNotice(const Dataset& notices, int kills) {
  return FindWhere(notices, "killNum", kills);
}

std::optional<Row> PalaceTask(const Dataset& tasks, int number) {
  return FindWhere(tasks, "sort", number);
}

std::vector<TaskItemPoint> TaskItemPoints(const Dataset& points, int map, int day) {
  std::vector<TaskItemPoint> placed;
  for (const Row& row : Where(Where(points, "mapid", map), "day", day)) {
    const std::string text = row.Text("coordinate3");
    // An empty text means the row places no item, which is no error, unlike a text that cannot be
    // parsed.
    if (text.empty()) continue;
    const auto coordinate = ParseCoordinate(text);
    if (!coordinate) row.Fail("coordinate3", "expected three numbers in braces");
    placed.push_back({row.Int("task_item3"), *coordinate});
  }
  return placed;
}

std::optional<std::array<double, 3>> ParseCoordinate(std::string_view text) {
  if (!text.starts_with('{')) return std::nullopt;
  text.remove_prefix(1);
  std::array<double, 3> coordinate{};
  for (size_t i = 0; i < coordinate.size(); ++i) {
    // The first two numbers end at a comma and the third at the brace, so "{1,2}" fails on its
    // second number.
    const size_t end = text.find(i + 1 < coordinate.size() ? ',' : '}');
    const std::optional<double> number = base::ParseNumber(text.substr(0, end));
    // The missing delimiter must be caught before the prefix is removed: `npos` + 1 wraps to 0 and
    // would remove nothing.
    if (end == std::string_view::npos || !number) return std::nullopt;
    coordinate[i] = *number;
    text.remove_prefix(end + 1);
  }
  // Text after the closing brace makes the whole coordinate invalid.
  if (!text.empty()) return std::nullopt;
  return coordinate;
}

}  // namespace orvik::game::modes
