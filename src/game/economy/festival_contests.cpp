/*
 * Looks up boss rewards, runners, betting windows and place entries for festival contests.
 */
#include "orvik/game/economy/festival_contests.h"

#include <algorithm>

#include "orvik/game/select.h"

namespace orvik::game::economy {

std::vector<ItemCount> BossDamageReward(const Dataset& bosses, int kind, int place) {
  constexpr int kEveryLaterPlace = 999999;
  const std::optional<Row> boss = FindWhere(bosses, "type", kind);
  if (!boss) return {};
  // Places beyond the constant are looked up as that last place, so 1000000 reads as 999999.
  return PlaceRewards(*boss, "giftHarms", std::min(place, kEveryLaterPlace));
}

std::optional<Row> RaceRunner(const Dataset& runners, int kind, int ship) {
  return FindComposite(runners, kind, 1000, ship);
}

std::optional<Race> RaceTakingBets(const Row& runner, int minute) {
  const std::vector<MinuteWindow> windows = WindowList(runner, "time");
  const std::vector<int> finishes = runner.Ints("endtime");
  // Windows and finish times are matched by position, so unequal lengths would pair them wrongly
  // or read past the end.
  if (finishes.size() != windows.size()) runner.Fail("endtime", "expected one for each window");
  for (size_t i = 0; i < windows.size(); ++i) {
    // If windows overlap, the earliest in the list wins.
    if (windows[i].Contains(minute)) return Race{windows[i], finishes[i]};
  }
  return std::nullopt;
}

std::optional<std::vector<int>> RacePlaceEntry(const Row& runner, int place) {
  // The width of 4 makes a shorter entry throw, even when another entry holds the place asked for.
  for (const std::vector<int>& entry : runner.IntLists("rank", 4)) {
    if (entry[0] == place) return entry;
  }
  return std::nullopt;
}

}  // namespace orvik::game::economy
