#pragma once

#include <optional>

#include "orvik/game/dataset.h"

// World levels and experience.
namespace orvik::game::growth {

// From `world_lv`. A level is in force from its opening day itself; the last holds for ever.
std::optional<int> WorldLevelOn(const Dataset& world_levels, int server_day);

// From `exp_group`: a group's amount for a player level, and one of its bands by number, from 1.
std::optional<int> GroupExperience(const Dataset& bands, int group, int level);
std::optional<Row> ExperienceBand(const Dataset& bands, int group, int number);

}  // namespace orvik::game::growth
