/*
 * Checks the rules of the arenas, palaces, camp war, blood fight and battles: which tier, rank or
 * stage a number selects, and what it pays. Most tests query a shipped dataset at and just beyond
 * its limits; small datasets written in place supply broken links, zero counts and malformed
 * coordinates, with the error text caught and compared. Draws use a constant seed, so a run can be
 * repeated. The last test sweeps a whole dataset of combatant looks against a table of what each
 * enhancement level allows.
 */
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "orvik/game/modes/arena.h"
#include "orvik/game/modes/battles.h"
#include "orvik/game/modes/camp_war.h"
#include "orvik/game/modes/palaces.h"
#include "support/errors.h"
#include "support/shipped.h"

namespace orvik::game::modes {
namespace {

using test::DatasetOf;
using test::ErrorOf;
using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Arena, PlacesSelectTierAndReward) {
  const Dataset& tiers = Shipped("arena");
  // Places count down to 1 as the best, while tiers count up: place 10 is the last of tier 9 and
  // place 11 the first of tier 8. Beyond 999999 there is no tier.
  EXPECT_EQ(KeyOf(ArenaTier(tiers, 10)), 9);
  EXPECT_EQ(KeyOf(ArenaTier(tiers, 11)), 8);
  EXPECT_EQ(KeyOf(ArenaTier(tiers, 999999)), 1);
  EXPECT_FALSE(ArenaTier(tiers, 1000000));
  EXPECT_THAT(ArenaPlaceReward(Shipped("arena_point"), 1), Contains(ItemCount{21305, 1}));
  EXPECT_THAT(ArenaPlaceReward(Shipped("arena_point"), 0), IsEmpty());
}

TEST(Arena, OnlyTheFirstRefreshIsFree) {
  const Dataset& prices = Shipped("arena_refresh");
  // The first refresh has a price with the amount 0, whereas refresh 21, past the last row, has no
  // price. The two must stay apart, or running out of refreshes would look like a free one.
  EXPECT_EQ(ArenaRefreshPrice(prices, 1), (MoneyAmount{1, 0}));
  EXPECT_EQ(ArenaRefreshPrice(prices, 2), (MoneyAmount{3, 1}));
  EXPECT_FALSE(ArenaRefreshPrice(prices, 21));
}

TEST(CrossArena, EveryRankBeginsAtItsScore) {
  const Dataset& ranks = Shipped("crossArena");
  // Starts empty because a score one short of the first rank gives no rank. After that it holds
  // the rank just passed, which a score one short of the next must still give. This needs the rows
  // to come in rising order of score.
  std::optional<int> below;
  for (const Row& rank : ranks) {
    EXPECT_EQ(KeyOf(CrossArenaRank(ranks, rank.Int("score") - 1)), below);
    EXPECT_EQ(KeyOf(CrossArenaRank(ranks, rank.Int("score"))), rank.key());
    below = rank.key();
  }
  // The last rank has no upper limit.
  EXPECT_EQ(KeyOf(CrossArenaRank(ranks, 1000000)), 6005);
}

TEST(CrossArena, AFaultyChainOfRanksIsReported) {
  // The score 5 lies above the row's 1, so the answer depends on what `NextID` leads to, and here
  // it leads to no row.
  EXPECT_THAT(ErrorOf([] { CrossArenaRank(DatasetOf("{[1001] = {score = 1, NextID = 7}}"), 5); }),
              EndsWith("[1001].NextID: rows has no row 7"));
  // A rank that names itself as the next must end in an error; following it would go on for ever.
  EXPECT_THAT(
      ErrorOf([] { CrossArenaRank(DatasetOf("{[1001] = {score = 1, NextID = 1001}}"), 5); }),
      EndsWith("[1001].NextID: the ranks run in a circle"));
}

TEST(CrossArena, SettlementsKeepRanksAndPlacesApart) {
  const Dataset& settlements = Shipped("crossArenaScore");
  // Ranks are given by key, such as 1001, and places by number, such as 2. Both sit in one
  // dataset, so the lookups below swap the two numbers to show that neither kind answers for the
  // other.
  EXPECT_THAT(RankSettlement(settlements, 1, 1001), ElementsAre(ItemCount{921, 100}));
  EXPECT_THAT(PlaceSettlement(settlements, 1, 2),
              ElementsAre(ItemCount{23007, 1}, ItemCount{921, 1900}));
  EXPECT_THAT(PlaceSettlement(settlements, 1, 10), Contains(ItemCount{23005, 1}));
  EXPECT_THAT(RankSettlement(settlements, 1, 2), IsEmpty());
  EXPECT_THAT(PlaceSettlement(settlements, 1, 1001), IsEmpty());
  EXPECT_THAT(RankSettlement(settlements, 4, 1001), IsEmpty());
}

TEST(CrossArena, ASettlementColumnWithoutACountPaysNothing) {
  // The second column names item 8 with a count of 0. It has to vanish from the reward rather than
  // appear as zero pieces.
  const Dataset settlements =
      DatasetOf("{{type = 1, Parm1 = 1, Parm2 = 1001, item1 = 7, num1 = 1, item2 = 8, num2 = 0}}");
  EXPECT_THAT(RankSettlement(settlements, 1, 1001), ElementsAre(ItemCount{7, 1}));
}

TEST(CrossArena, GloryEarnsTheStepsOfOneSet) {
  const Dataset& steps = Shipped("crossArenaGlory");
  EXPECT_THAT(GloryStepsReached(steps, 2, 499), IsEmpty());
  // This takes glory earned, and 1000 itself counts for the second step. The reward lookup below
  // takes the number of the step instead, from 1 to 10.
  EXPECT_THAT(KeysOf(GloryStepsReached(steps, 2, 1000)), ElementsAre(2001, 2002));
  EXPECT_THAT(GloryStepReward(steps, 3, 10), Contains(ItemCount{1000210, 1}));
  EXPECT_THAT(GloryStepReward(steps, 3, 11), IsEmpty());
}

TEST(CrossArena, EveryTaskCanBeFoundAndDrawn) {
  const Dataset& tasks = Shipped("crossArenaTask");
  EXPECT_EQ(KeyOf(CrossArenaTask(tasks, 2, 350)), 2350);
  Random random(1);
  std::set<int> drawn;
  // The draw is used without a check, which relies on the dataset having rows. The set can match
  // the dataset's size only if each task came up at least once in the 300 draws.
  for (int i = 0; i < 300; ++i) drawn.insert(DrawCrossArenaTask(tasks, random)->key());
  EXPECT_EQ(drawn.size(), tasks.size());
}

TEST(CrossArena, RobotsGoByLevel) {
  const Dataset& robots = Shipped("crossArenaRobot");
  EXPECT_THAT(RobotsForLevel(robots, 29), IsEmpty());
  // The bands cover levels 30 to 204; outside them the result is an empty list. What comes back
  // are robot ids, not rows.
  EXPECT_THAT(RobotsForLevel(robots, 59), SizeIs(16));
  EXPECT_THAT(RobotsForLevel(robots, 204), Contains(12207));
  EXPECT_THAT(RobotsForLevel(robots, 205), IsEmpty());
}

TEST(Palaces, NoticesAndTasksNeedAnExactMatch) {
  EXPECT_EQ(KeyOf(KillNotice(Shipped("UnderCrossKillNotice"), 100)), 9);
  // 21 kills give no notice: the lookup does not drop to the nearest smaller number, as a
  // milestone list would.
  EXPECT_FALSE(KillNotice(Shipped("UndergroundKillNotice"), 21));
  EXPECT_EQ(KeyOf(PalaceTask(Shipped("Underground_task"), 30)), 18);
  EXPECT_FALSE(PalaceTask(Shipped("UnderCross_task"), 30));
}

TEST(Palaces, TaskItemsStandAtFourPointsOnTheirDays) {
  const std::vector<TaskItemPoint> points = TaskItemPoints(Shipped("car"), 2316, 7);
  // Stops the test here, since `points[3]` below must exist.
  ASSERT_THAT(points, SizeIs(4));
  EXPECT_EQ(points[3], (TaskItemPoint{763, {149.3, 126.57, -140}}));
  EXPECT_THAT(TaskItemPoints(Shipped("car"), 2316, 4), IsEmpty());
}

TEST(Palaces, OnlyThreeNumbersInBracesAreACoordinate) {
  // Each text breaks the form in its own way: too few or too many numbers, a missing brace, an
  // empty number, or something after the closing brace.
  for (const char* text :
       {"", "{", "{1,2}", "{1,2,3", "1,2,3}", "{1,2,3,4}", "{1,,3}", "{1,2,3}x"}) {
    EXPECT_FALSE(ParseCoordinate(text)) << text;
  }
  // An empty coordinate means that there is no point and is passed over, while a malformed one is
  // an error. That the message names row 2 shows that row 1 was skipped quietly.
  const Dataset points = DatasetOf(R"({
    {mapid = 1, day = 3, coordinate3 = ""},
    {mapid = 1, day = 3, coordinate3 = "{1,2}"}})");
  EXPECT_THAT(ErrorOf([&] { TaskItemPoints(points, 1, 3); }),
              EndsWith("[2].coordinate3: expected three numbers in braces"));
}

TEST(CampWar, GoalsStagesAndRoutes) {
  EXPECT_THAT(KeysOf(CampGoals(Shipped("camp_fighttarget"), CampGoalKind::kAssists)),
              ElementsAre(6, 7, 8, 9));
  EXPECT_EQ(KeyOf(HideAndSeekStage(Shipped("camp_findnpc"), 2, 5)), 25);
  // 1 * 10 + 11 is 21, the key of type 2 at level 1, so a lookup by the sum alone would return a
  // stage of the wrong type.
  EXPECT_FALSE(HideAndSeekStage(Shipped("camp_findnpc"), 1, 11));

  const std::vector<Waypoint> route = EscortRoute(Shipped("camp_protect_dart"), 2);
  ASSERT_THAT(route, SizeIs(20));
  // The list counts from 0 and `index` from 1, so this is the waypoint with index 19 and the next
  // one is the last.
  EXPECT_EQ(route[18], (Waypoint{{136.1, 107}, 52, true}));
  EXPECT_EQ(route[19], (Waypoint{{140.8, 113.6}, 2, false}));
}

TEST(BloodFight, PointSetsEndAtTheirLastPoint) {
  const std::vector<MapPoint> points = BloodFightPoints(Shipped("Blood_fight_buff"), 1);
  ASSERT_THAT(points, SizeIs(19));
  EXPECT_EQ(points.back(), (MapPoint{47.2, 83.8}));
  // The monster points begin with set 2, and a set without points gives an empty list.
  EXPECT_THAT(BloodFightPoints(Shipped("Blood_fight_monster"), 1), IsEmpty());
}

TEST(BloodFight, TheDrawDividesByTheSetsOwnSum) {
  const Dataset& buffs = Shipped("Blood_fight_buff_refr");
  Random random(1);
  std::map<int, int> drawn;
  for (int i = 0; i < 3400; ++i) ++drawn[DrawBuff(buffs, 3, random).value().Int("task_item_id")];
  // Buff 850 should take 10 draws in 17, which is 2000 of 3400. The standard deviation is about
  // 29, so 120 allows for chance but not for dividing by a different sum.
  EXPECT_NEAR(drawn[850], 2000, 120);
  // As many distinct items were drawn as there are candidates, so none of them is out of reach.
  EXPECT_THAT(BuffCandidates(buffs, 3), SizeIs(drawn.size()));
  EXPECT_FALSE(DrawBuff(buffs, 8, random));
}

TEST(Battles, ScoresAndWeeklyPlacesPay) {
  EXPECT_THAT(MilestonesReached(Shipped("Chaosbattle_Dayreward"), 149), IsEmpty());
  const auto reached = MilestonesReached(Shipped("battlefield_eternalDay"), 800);
  ASSERT_THAT(reached, SizeIs(2));
  // Milestones come in rising order and a score equal to the limit reaches it, so the second entry
  // is the one at 800.
  EXPECT_EQ(reached[1].score, 800);
  EXPECT_THAT(reached[1].reward, Contains(ItemCount{71, 10}));

  const Dataset& weekly = Shipped("Chaosbattle_Weekreward");
  EXPECT_THAT(ChaosWeekReward(weekly, 5, 10), Contains(ItemCount{20821, 1}));
  EXPECT_THAT(ChaosWeekReward(weekly, 5, 11), SizeIs(3));
  EXPECT_THAT(ChaosWeekReward(weekly, 5, 501), IsEmpty());
}

// Ids a look may take, as ranges; wing series above 100000 step by 1000.
using Ids = std::vector<std::pair<int, int>>;

bool AmongIds(const Ids& ids, int id) {
  return std::ranges::any_of(ids, [id](const std::pair<int, int>& range) {
    // The start of the range decides the step: {100001, 102001} holds 100001, 101001 and 102001
    // but not 100500, while {10001, 10003} holds three ids in a row. Both ends are included.
    const int step = range.first > 100000 ? 1000 : 1;
    return id >= range.first && id <= range.second && (id - range.first) % step == 0;
  });
}

// The two equipment levels must match as a pair. The other lists are checked one by one, so links
// between them, such as costume and honour, need the extra checks at the end of the test.
struct LookOfLevel {
  int level;
  std::set<std::pair<int, int>> pieces;  // the level digits of equip1 and equip2
  Ids honours, costumes, body_glows, foot_glows, wings;
};

// Every combatant look but those of keys 10001 to 10014, whose wings and honours are fixed apart,
// keeps to what its enhancement level allows.
TEST(Battles, EveryLookKeepsToItsEnhancementLevel) {
  // Allows the id 0 and nothing else. An empty list would not do, because it would reject 0 too.
  const Ids none = {{0, 0}};
  const LookOfLevel looks[] = {
      {0, {{30, 30}, {80, 80}}, none, none, none, none, none},
      {20, {{30, 30}}, {{1, 2}}, {{0, 0}, {2, 3}, {5, 6}}, none, none, none},
      {40, {{50, 50}}, {{2, 3}}, {{0, 0}, {2, 3}, {5, 6}}, none, none, none},
      {50,
       {{70, 50}},
       {{2, 4}},
       {{0, 0}, {2, 6}},
       none,
       {{0, 0}, {10001, 10003}},
       {{10001, 10003}, {50001, 50003}}},
      {60,
       {{70, 70}},
       {{2, 5}},
       {{0, 0}, {2, 6}},
       none,
       {{10001, 10003}},
       {{50001, 50003}, {100001, 102001}}},
      {70,
       {{80, 70}},
       {{4, 6}},
       {{0, 0}, {2, 6}},
       {{0, 0}, {10001, 10003}},
       {{10004, 10006}},
       {{50001, 50003}, {100001, 104001}}},
      {80,
       {{80, 80}},
       {{4, 8}},
       {{2, 6}},
       {{10001, 10005}},
       {{10004, 10008}},
       {{50001, 50001}, {100001, 105001}, {201001, 201001}}},
      {90,
       {{90, 80}},
       {{6, 9}},
       {{2, 6}},
       {{10003, 10008}},
       {{10005, 10010}},
       {{101001, 105001}, {201001, 202001}, {205001, 205001}}},
      {100,
       {{90, 90}, {90, 80}, {70, 70}},
       {{6, 17}},
       {{2, 10}},
       {{10003, 10010}},
       {{10003, 10011}},
       {{101001, 105001}, {200001, 207001}}},
      {120,
       {{90, 90}, {80, 70}},
       {{10, 17}},
       {{11, 18}},
       {{10007, 10014}},
       {{10007, 10014}},
       {{208001, 211001}, {300001, 303001}}},
      {140,
       {{90, 90}, {80, 80}, {70, 50}},
       {{10, 17}},
       {{19, 26}},
       {{10003, 10008}},
       {{10003, 10008}},
       {{301001, 301001}, {304001, 310001}}},
  };
  // From honour 10 on, costumes rise in step with honours. At level 120, honour 10 goes with
  // costume 11 and honour 17 with 11 + 17 - 10 = 18, the end of that level's range.
  const std::map<int, int> first_costume_of_ten = {{100, 3}, {120, 11}, {140, 19}};
  for (const Row& row : Shipped("battlefield_single")) {
    if (row.key() >= 10001 && row.key() <= 10014) continue;
    SCOPED_TRACE(row.key());
    const int level = row.Int("intenslevel");
    const auto look = std::ranges::find(looks, level, &LookOfLevel::level);
    // Has to end the test, since `look` is dereferenced below.
    ASSERT_NE(look, std::end(looks)) << level;
    const int career = row.Int("career");
    const int equip1 = row.Int("equip1");
    const int equip2 = row.Int("equip2");
    // Equipment ids are built from career, level and a fixed tail: 1090201 is career 1, level 90
    // and 201. The four-digit remainder also takes in the last digit of the level, which must
    // therefore be 0.
    EXPECT_EQ(equip1 / 1000000, career);
    EXPECT_EQ(equip2 / 1000000, career);
    EXPECT_EQ(equip1 % 10000, 201);
    EXPECT_EQ(equip2 % 10000, 203);
    EXPECT_TRUE(look->pieces.contains({equip1 / 1000 % 1000, equip2 / 1000 % 1000}))
        << equip1 << " " << equip2;
    const int honour = row.Int("honor");
    const int costume = row.Int("fashion_clothes");
    const int body = row.Int("light_show_body");
    const int foot = row.Int("light_show_foot");
    const int wing = row.Int("wing");
    EXPECT_TRUE(AmongIds(look->honours, honour)) << honour;
    EXPECT_TRUE(AmongIds(look->costumes, costume)) << costume;
    EXPECT_TRUE(AmongIds(look->body_glows, body)) << body;
    EXPECT_TRUE(AmongIds(look->foot_glows, foot)) << foot;
    EXPECT_TRUE(AmongIds(look->wings, wing)) << wing;
    if (honour >= 10) {
      EXPECT_EQ(costume, first_costume_of_ten.at(level) + honour - 10);
      EXPECT_EQ(body, foot);
      if (level == 100) {
        // Honour 10 goes with wing 200001 and honour 17 with 207001.
        EXPECT_EQ(wing, 200001 + 1000 * (honour - 10));
      }
    } else if (level == 100) {
      // The level 100 ranges hold two groups of looks together. Those with honours below 10 keep
      // to costumes up to 6 and to fewer wings, which the wide ranges alone would not catch.
      EXPECT_LE(costume, 6);
      EXPECT_TRUE(AmongIds({{101001, 105001}, {201001, 202001}, {205001, 205001}}, wing)) << wing;
    }
  }
}

}  // namespace
}  // namespace orvik::game::modes
