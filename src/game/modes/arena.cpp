/*
 * Finds tiers, prices, tasks and rewards for two arenas. Places are matched against bands, while a
 * cross-arena rank is found by walking a linked chain of rows from a fixed first one. The rewards
 * of settlements and glory steps pass through one helper that drops the empty slots.
 */
#include "orvik/game/modes/arena.h"

#include "orvik/game/select.h"

namespace orvik::game::modes {
namespace {

// These names go by merit, so the "max" is the smaller number.
constexpr Band kPlaces{"pos_max", "pos_min"};
// The key where the chain of ranks starts.
constexpr int kFirstRank = 1001;

// The values of `Parm1` in `crossArenaScore`.
constexpr int kByRank = 1;
constexpr int kByPlace = 2;

// Both kinds of settlement share one dataset and the column "Parm2", so `Parm1` must be filtered
// too; otherwise a rank's row could be taken for a place's.
std::vector<Row> Settlements(const Dataset& settlements, int set, int selector) {
  return Where(Where(settlements, "type", set), "Parm1", selector);
}

// A settlement's second column names an item by default, so a count of 0 empties a slot too.
std::vector<ItemCount> ItemsOf(const std::optional<Row>& row) {
  std::vector<ItemCount> items = ItemSlots(row, "item#", "num#");
  std::erase_if(items, [](ItemCount item) { return item.count == 0; });
  return items;
}

}  // namespace

std::optional<Row> ArenaTier(const Dataset& tiers, int place) {
  return FindBand(tiers, kPlaces, place);
}

std::vector<ItemCount> ArenaPlaceReward(const Dataset& rewards, int place) {
  return ItemList(FindBand(rewards, kPlaces, place), "arena_reward");
}

std::optional<MoneyAmount> ArenaRefreshPrice(const Dataset& prices, int refresh) {
  const std::optional<Row> price = prices.Find(refresh);
  if (!price) return std::nullopt;
  return Money(*price, "type", "cost");
}

// Climbs while the score suffices and returns the last rank passed. With ranks at 0, 100 and 200,
// a score of 150 passes two and stops at the third. The walk ends at the first rank out of reach,
// whatever follows it, so the scores have to rise along the chain.
std::optional<Row> CrossArenaRank(const Dataset& ranks, int score) {
  std::optional<Row> held;
  std::optional<Row> next = ranks.Find(kFirstRank);
  for (size_t passed = 0; next && next->Int("score") <= score; ++passed) {
    // A chain without repeats passes at most `ranks.size()` rows. With 3 rows, a fourth pass means
    // that one came round again, and the loop would otherwise not end.
    if (passed == ranks.size()) next->Fail("NextID", "the ranks run in a circle");
    held = next;
    // A `NextID` of 0 marks the top rank and must not be followed as a key.
    if (held->Int("NextID") == 0) break;
    next = Follow(*held, "NextID", ranks);
  }
  return held;
}

std::vector<ItemCount> RankSettlement(const Dataset& settlements, int set, int rank) {
  // A rank has to equal "Parm2" exactly, whereas for places "Parm2" and "Parm3" are the two ends
  // of a band.
  return ItemsOf(FindWhere(Settlements(settlements, set, kByRank), "Parm2", rank));
}

std::vector<ItemCount> PlaceSettlement(const Dataset& settlements, int set, int place) {
  return ItemsOf(FindBand(Settlements(settlements, set, kByPlace), {"Parm2", "Parm3"}, place));
}

std::vector<ItemCount> GloryStepReward(const Dataset& steps, int set, int step) {
  return ItemsOf(FindComposite(steps, set, 1000, step));
}

std::vector<Row> GloryStepsReached(const Dataset& steps, int set, int glory) {
  return Reached(Where(steps, "type", set), "Glory", glory);
}

std::optional<Row> CrossArenaTask(const Dataset& tasks, int kind, int target) {
  return FindComposite(tasks, kind, 1000, target);
}

std::optional<Row> DrawCrossArenaTask(Rows tasks, Random& random) {
  return DrawRow(tasks, "Weight", random);
}

std::vector<int> RobotsForLevel(const Dataset& robots, int level) {
  const std::optional<Row> band = FindBand(robots, {"minlevel", "maxlevel"}, level);
  if (!band) return {};
  return band->Ints("robotid");
}

}  // namespace orvik::game::modes
