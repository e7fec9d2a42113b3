#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// A festival's boss and its betting race. Times are minutes after midnight.
namespace orvik::game::economy {

// What `Festival_killboss` pays a place in the damage ranking, 1 being the best. The last band has
// no end.
std::vector<ItemCount> BossDamageReward(const Dataset& bosses, int kind, int place);

struct Race {
  MinuteWindow betting;
  int finish = 0;
  bool operator==(const Race&) const = default;
};

// From `Festival_GambleRun`. Every runner's row also holds the settings of the race.
std::optional<Row> RaceRunner(const Dataset& runners, int kind, int ship);

// The race that takes bets at `minute`; bets close as the window's end minute begins.
std::optional<Race> RaceTakingBets(const Row& runner, int minute);

// The entry of `rank` for a finishing place, which is its first number.
std::optional<std::vector<int>> RacePlaceEntry(const Row& runner, int place);

}  // namespace orvik::game::economy
