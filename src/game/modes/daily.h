#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// The activity catalogue. An `activity` is a row of `daily`.
namespace orvik::game::modes {

struct PlayerLevels {
  int level = 0;
  int guild_level = 0;  // 0 without a guild
};

// Whether the activity is enabled and the player meets its levels, whatever the time.
bool IsAvailable(const Row& activity, PlayerLevels player);

// Whether its schedule allows `minute` after midnight on `day`; always true of an untimed activity.
bool IsOpenAt(const Row& activity, std::chrono::weekday day, int minute);

// Whether a player who has taken part `times_today` times may do so once more.
bool HasAttemptLeft(const Row& activity, int times_today);

// The preview rewards without the empty slots.
std::vector<ItemCount> PreviewItems(const Row& activity);

// From `daily_Group`: one grade, counted from 1, or all that admit a player level. Level ranges
// overlap, so there may be several.
std::optional<Row> ActivityGrade(const Dataset& grades, int daily_id, int grade);
std::vector<Row> GradesForLevel(const Dataset& grades, int daily_id, int level);

// From `daily_reward`: a track's chests, or those that `points` open, the cheapest first.
std::vector<Row> TrackChests(const Dataset& chests, int track);
std::vector<Row> ChestsReached(const Dataset& chests, int track, int points);

}  // namespace orvik::game::modes
