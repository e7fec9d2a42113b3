/*
 * Gathers spawn points, buffs and rewards for several battle modes. Points are read by consecutive
 * keys, and the other lookups filter by a set, a score or a stage with its place band.
 */
#include "orvik/game/modes/battles.h"

#include "orvik/game/select.h"

namespace orvik::game::modes {

std::vector<MapPoint> BloodFightPoints(const Dataset& points, int set) {
  std::vector<MapPoint> found;
  // Rows numbered 1, 2 and 4 give two points; a set without number 1 gives none.
  for (int index = 1; const auto row = FindComposite(points, set, 1000, index); ++index) {
    // "poxY" is the column's name as the data spells it.
    found.push_back({row->Number("posX"), row->Number("poxY")});
  }
  return found;
}

std::vector<Row> BuffCandidates(const Dataset& buffs, int set) { return Where(buffs, "type", set); }

std::optional<Row> DrawBuff(const Dataset& buffs, int set, Random& random) {
  return DrawRow(BuffCandidates(buffs, set), "weight", random);
}

std::vector<ScoreMilestone> MilestonesReached(const Dataset& milestones, int score) {
  std::vector<ScoreMilestone> reached;
  // Milestones add up: with rows at 20, 40 and 60, a score of 50 returns the first two, each with
  // its own reward.
  for (const Row& row : Reached(milestones, "score", score)) {
    reached.push_back({row.Int("score"), ItemSlots(row, "item#", "num#")});
  }
  return reached;
}

std::vector<ItemCount> ChaosWeekReward(const Dataset& rewards, int stage, int place) {
  return ItemSlots(FindBand(Where(rewards, "stage", stage), {"rankmin", "rankmax"}, place), "item#",
                   "num#");
}

}  // namespace orvik::game::modes
