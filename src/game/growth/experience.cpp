/*
 * Answers which world level a server day has and what experience a group gives, as a row's key,
 * one amount or a whole band.
 */
#include "orvik/game/growth/experience.h"

#include "orvik/game/select.h"
#include "orvik/game/values.h"

namespace orvik::game::growth {

std::optional<int> WorldLevelOn(const Dataset& world_levels, int server_day) {
  // The last row reached is the one in force, so the answer depends on the reached rows running by
  // opening day.
  const std::vector<Row> opened = Reached(world_levels, "open_time", server_day);
  if (opened.empty()) return std::nullopt;
  return opened.back().key();
}

std::optional<int> GroupExperience(const Dataset& bands, int group, int level) {
  return IntOf(FindBand(Where(bands, "groupid", group), {"lv_min", "lv_max"}, level), "exp");
}

std::optional<Row> ExperienceBand(const Dataset& bands, int group, int number) {
  return FindComposite(bands, group, 1000, number);
}

}  // namespace orvik::game::growth
