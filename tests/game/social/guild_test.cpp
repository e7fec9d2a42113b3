/*
 * Checks the guild tables and the city war tree against the shipped data. The guild tests probe
 * the edges of levels, ranks, salary bands, task marks and ranking places, where a lookup must
 * either switch to the next row or find nothing. The city war test walks the tree from its root
 * through CityWarChildren and checks every step back with CityWarParent, so the two directions
 * have to agree.
 */
#include "orvik/game/social/guild.h"

#include "orvik/game/social/city_war.h"
#include "support/shipped.h"

namespace orvik::game::social {
namespace {

using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Guild, SeatCapsGoByLevelAndRank) {
  const Dataset& levels = Shipped("guild");
  // A rank without a cap of its own has nullopt inside the result, while a rank or level outside
  // the table makes the whole result nullopt.
  EXPECT_EQ(GuildSeatCaps(levels, 1, 1), (SeatCaps{std::nullopt, 20}));
  EXPECT_EQ(GuildSeatCaps(levels, 10, 2), (SeatCaps{35, 40}));
  EXPECT_EQ(GuildSeatCaps(levels, 1, 10), (SeatCaps{3, 20}));
  EXPECT_EQ(GuildSeatCaps(levels, 1, 11), std::nullopt);
  EXPECT_EQ(GuildSeatCaps(levels, 11, 1), std::nullopt);
}

TEST(Guild, TheTopLevelHasNoNextStep) {
  EXPECT_EQ(GuildExpToNextLevel(Shipped("guild"), 9), 3500000);
  EXPECT_EQ(GuildExpToNextLevel(Shipped("guild"), 10), std::nullopt);
  // Level 0 is below the first row and the top level has no next step; both give nullopt, not a
  // cost of 0.
  EXPECT_EQ(GuildExpToNextLevel(Shipped("guild"), 0), std::nullopt);
}

TEST(Guild, TheSalaryLaddersAreSeparate) {
  const struct {
    int type;
    int value;
    std::optional<int> percent;
  } cases[] = {{0, 0, {}},   {0, 10, 10},  {0, 11, 20},    {0, 9999, 150}, {0, 10000, {}},
               {1, 749, {}}, {1, 750, 20}, {1, 99999, 90}, {2, 800, {}}};
  // The same value can mean different things on the two ladders: 750 is the first paid value of
  // type 1 and gives 20, but on type 0 it lies in the last band and gives 150.
  for (const auto& [type, value, percent] : cases) {
    EXPECT_EQ(GuildSalaryPercent(Shipped("guild_salary"), type, value), percent)
        << type << ", " << value;
  }
}

// Both ends of every band, so that a gap between bands would show.
TEST(Guild, EachSalaryBandAnswersFromItsFirstToItsLastValue) {
  struct SalaryBand {
    int type;
    int first;
    int last;
    int percent;
  };
  std::vector<SalaryBand> bands;
  // Band k runs from 10k - 9 to 10k and pays 10k percent: 1 to 10 pays 10, 11 to 20 pays 20. The
  // last one starts at 141 and stretches to 9999.
  for (int k = 1; k <= 15; ++k) bands.push_back({0, 10 * k - 9, k < 15 ? 10 * k : 9999, 10 * k});
  for (int j = 0; j <= 14; ++j) {
    // These bands are 150 wide and rise by 5 percent: 750 to 899 pays 20. The last one starts at
    // 2850, pays 90 and stretches to 99999.
    bands.push_back({1, 750 + 150 * j, j < 14 ? 899 + 150 * j : 99999, 20 + 5 * j});
  }
  for (const auto& [type, first, last, percent] : bands) {
    for (const int value : {first, last}) {
      EXPECT_EQ(GuildSalaryPercent(Shipped("guild_salary"), type, value), percent)
          << type << ", " << value;
    }
  }
}

TEST(Guild, ATaskBandBeginsAtItsMark) {
  const Dataset& rewards = Shipped("guild_task_rew");
  EXPECT_THAT(GuildTaskReward(rewards, -1), IsEmpty());
  // The reward changes exactly at 29, and a value far above the marks, such as 500, keeps the
  // highest band.
  EXPECT_EQ(GuildTaskReward(rewards, 28).at(0), (ItemCount{81, 10}));
  EXPECT_EQ(GuildTaskReward(rewards, 29).at(0), (ItemCount{81, 15}));
  EXPECT_EQ(GuildTaskReward(rewards, 500).at(2), (ItemCount{152, 5}));
}

TEST(Guild, RankingGiftsEndAtPlaceThirty) {
  const Dataset& gifts = Shipped("guild_translate");
  // The same item may appear in two entries, which stay apart and in their order.
  EXPECT_THAT(GuildRankingGift(gifts, 5),
              ElementsAre(ItemCount{6904, 1}, ItemCount{6903, 2}, ItemCount{6903, 1}));
  for (int place = 0; place <= 31; ++place) {
    EXPECT_EQ(GuildRankingGift(gifts, place).empty(), place == 0 || place == 31) << place;
  }
}

TEST(CityWar, AWalkFromTheRootMeetsEveryNodeOnceAndEachKnowsItsParent) {
  const Dataset& nodes = Shipped("guild_citywar");
  std::vector<Row> walked = {CityWarRoot(nodes).value()};
  EXPECT_EQ(KeyOf(CityWarParent(nodes, walked[0])), std::nullopt);
  // The list grows while it is being walked, so the loop goes by index; push_back may move the
  // rows and would invalidate iterators. The bound by the number of nodes ends the walk even if
  // the data contained a cycle.
  for (size_t i = 0; i < walked.size() && i < nodes.size(); ++i) {
    for (const Row& child : CityWarChildren(nodes, walked[i])) {
      EXPECT_EQ(KeyOf(CityWarParent(nodes, child)), walked[i].key());
      // The type of a node is its depth in the tree, one more than that of its parent.
      EXPECT_EQ(child.Int("type"), walked[i].Int("type") + 1);
      walked.push_back(child);
    }
  }
  // The walk goes level by level and must give the keys in dataset order, so a node that was
  // missed or met twice fails the comparison.
  EXPECT_EQ(KeysOf(walked), KeysOf(nodes));
}

}  // namespace
}  // namespace orvik::game::social
