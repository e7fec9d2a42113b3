/*
 * Looks up a guild's limits, experience, salary and rewards by level, band or mark. Fields read
 * through AmountOrNone store -1 for "none", which becomes an empty optional.
 */
#include "orvik/game/social/guild.h"

#include "orvik/game/select.h"

namespace orvik::game::social {
namespace {

constexpr int kNone = -1;

std::optional<int> AmountOrNone(const Row& row, std::string_view field) {
  const int amount = row.Int(field);
  if (amount == kNone) return std::nullopt;
  return amount;
}

}  // namespace

std::optional<SeatCaps> GuildSeatCaps(const Dataset& levels, int level, int rank) {
  const std::optional<Row> row = levels.Find(level);
  // The rank picks the column: rank 3 reads "leader_3". A rank without a column is unknown,
  // whereas one that holds -1 is known but has no cap.
  const std::string seats = NumberedField("leader_#", rank);
  if (!row || !row->Has(seats)) return std::nullopt;
  return SeatCaps{.rank = AmountOrNone(*row, seats), .guild = row->Int("menber_number")};
}

// An unknown level and a stored -1 both give an empty result, so callers can't tell them apart.
std::optional<int> GuildExpToNextLevel(const Dataset& levels, int level) {
  const std::optional<Row> row = levels.Find(level);
  if (!row) return std::nullopt;
  return AmountOrNone(*row, "guild_exp");
}

std::optional<int> GuildSalaryPercent(const Dataset& salaries, int type, int value) {
  return IntOf(FindBand(Where(salaries, "type", type), {"min", "max"}, value), "addPer");
}

std::vector<ItemCount> GuildTaskReward(const Dataset& rewards, int value) {
  return ItemList(HighestReached(rewards, "Guildta_group", value), "Guildta_reward");
}

std::vector<ItemCount> GuildRankingGift(const Dataset& gifts, int place) {
  return ItemSlots(FindBand(gifts, {"rank_begin", "rank_end"}, place), "gift#", "num#");
}

}  // namespace orvik::game::social
