/*
 * Answers the couples' event's questions from dataset rows: which milestones a score has reached,
 * what a letter holds, what an exchange costs and what a ranking place wins. The functions keep no
 * state between calls. A search that finds no row ends in an empty optional or an empty list.
 */
#include "orvik/game/social/couples_event.h"

#include "orvik/game/select.h"

namespace orvik::game::social {
namespace {

constexpr int kKeysPerGroup = 1000;
constexpr int kPlaceBandType = 1;

// ItemList drops empty slots, so a milestone can be listed with no reward at all.
std::vector<Milestone> WithRewardLists(Rows rows, std::string_view reward_field) {
  std::vector<Milestone> milestones;
  for (const Row& row : rows) milestones.push_back({row.key(), ItemList(row, reward_field)});
  return milestones;
}

}  // namespace

std::vector<Milestone> PointMilestonesReached(const Dataset& milestones, int points) {
  return WithRewardLists(Reached(milestones, "point", points), "item");
}

std::vector<Milestone> ConditionMilestonesReached(const Dataset& milestones, int kind, int amount) {
  // The kind is filtered first, because an amount only compares with conditions of its own kind.
  return WithRewardLists(Reached(Where(milestones, "type", kind), "condition", amount), "items");
}

std::vector<Milestone> CollectionThresholdsReached(const Dataset& thresholds, int count) {
  std::vector<Milestone> reached;
  for (const Row& row : Reached(thresholds, "collect_num", count)) {
    // The reward is one pair of columns here, and an item of 0 is kept.
    reached.push_back({row.key(), {ItemCount{row.Int("item"), row.Int("num")}}});
  }
  return reached;
}

std::optional<LoveLetter> FindLoveLetter(const Dataset& letters, int kind, int number) {
  const std::optional<Row> row = FindComposite(letters, kind, kKeysPerGroup, number);
  if (!row) return std::nullopt;
  return LoveLetter{row->Text("content"), ItemSlots(*row, "item_#", "num_#")};
}

std::optional<CouplesExchange> NextCouplesExchange(const Row& offer, int times_made) {
  // With an `upper` of 3, a `times_made` of 2 still yields an exchange and 3 yields none.
  if (times_made >= offer.Int("upper")) return std::nullopt;
  return CouplesExchange{.price = ItemSlots(offer, "item_#", "item_num_#"),
                         .prize = {offer.Int("prize"), offer.Int("prize_num")}};
}

std::optional<Row> CouplesRankingLine(const Dataset& prizes, int ranking, int number) {
  return FindComposite(prizes, ranking, kKeysPerGroup, number);
}

std::vector<ItemCount> CouplesRankingPrize(const Dataset& prizes, int ranking, int place) {
  // A ranking also has lines that are no bands, and these must not reach FindBand.
  const std::vector<Row> bands = Where(Where(prizes, "rank", ranking), "type", kPlaceBandType);
  return ItemSlots(FindBand(bands, {"min", "max"}, place), "prize_#", "num_#");
}

}  // namespace orvik::game::social
