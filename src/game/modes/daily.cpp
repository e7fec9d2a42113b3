/*
 * Judges whether a daily activity is available, open and not used up, and lists its preview items,
 * grades and chests. The three checks are independent: availability looks at the switch and the
 * levels, opening at the day and minute, and attempts at today's count. A caller that needs all of
 * them has to combine them.
 */
#include "orvik/game/modes/daily.h"

#include <algorithm>
#include <string>

#include "orvik/game/select.h"

namespace orvik::game::modes {
namespace {

constexpr int kUnlimited = -1;
constexpr int kPreviewSlots = 5;

// Monday is the lowest bit of a weekday mask.
bool HasDay(int mask, std::chrono::weekday day) {
  // Monday encodes as 1 and shifts by 0, so mask 5 means Monday and Wednesday. Checking `ok()`
  // first keeps an invalid weekday from shifting too far.
  return day.ok() && (mask >> (day.iso_encoding() - 1) & 1) != 0;
}

}  // namespace

bool IsAvailable(const Row& activity, PlayerLevels player) {
  return activity.Int("isopen") == 1 && player.level >= activity.Int("daily_lv") &&
         player.guild_level >= activity.Int("daily_guildlv");
}

bool IsOpenAt(const Row& activity, std::chrono::weekday day, int minute) {
  // Type 0 is open at any time, and its day and time columns are not read.
  if (activity.Int("daily_type") == 0) return true;
  return HasDay(activity.Int("weekly_day"), day) &&
         std::ranges::any_of(WindowList(activity, "daily_time"),
                             [&](MinuteWindow window) { return window.Contains(minute); });
}

bool HasAttemptLeft(const Row& activity, int times_today) {
  const int limit = activity.Int("play_times");
  // Unlimited needs its own test, since no count is below -1. With a limit of 3, a count of 2
  // leaves an attempt and 3 does not.
  return limit == kUnlimited || times_today < limit;
}

std::vector<ItemCount> PreviewItems(const Row& activity) {
  std::vector<ItemCount> items;
  for (int slot = 1; slot <= kPreviewSlots; ++slot) {
    const std::string field = NumberedField("itemshow#", slot);
    const std::vector<int> pair = activity.Ints(field);
    // A blank slot is skipped and does not end the list, so later slots still show.
    if (pair.empty()) continue;
    if (pair.size() != 2) activity.Fail(field, "expected {item, count}");
    // Item 0 also stands for an empty slot, whatever its count.
    if (pair[0] != 0) items.push_back({pair[0], pair[1]});
  }
  return items;
}

std::optional<Row> ActivityGrade(const Dataset& grades, int daily_id, int grade) {
  return FindComposite(grades, daily_id, 1000, grade);
}

std::vector<Row> GradesForLevel(const Dataset& grades, int daily_id, int level) {
  return AllInBand(Where(grades, "dailyId", daily_id), {"minLevel", "maxLevel"}, level);
}

std::vector<Row> TrackChests(const Dataset& chests, int track) {
  return SortedBy(Where(chests, "type", track), "active_point");
}

std::vector<Row> ChestsReached(const Dataset& chests, int track, int points) {
  // Works on the sorted track, so the chests are taken from the lowest threshold up.
  return Reached(TrackChests(chests, track), "active_point", points);
}

}  // namespace orvik::game::modes
