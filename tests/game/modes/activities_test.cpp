/*
 * Runs the rules for daily activities, achievements, master tasks and special events on rows of
 * the shipped datasets and pins the keys, prices and rewards that come back. A test picks its row
 * or dataset by name, passes in the player's level, the minute or the score, and compares the
 * result, so edited data can fail here as well as edited code. Many expectations come in pairs,
 * one on either side of a limit, to show which side the limit itself belongs to. Datasets written
 * in place cover combinations of fields that a test needs in isolation.
 */
#include <tuple>

#include "orvik/game/modes/achievements.h"
#include "orvik/game/modes/daily.h"
#include "orvik/game/modes/events.h"
#include "orvik/game/modes/master_tasks.h"
#include "support/shipped.h"

namespace orvik::game::modes {
namespace {

using std::chrono::Monday;
using std::chrono::Sunday;
using std::chrono::Tuesday;
using test::DatasetOf;
using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using test::ShippedRow;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Daily, AvailabilityNeedsTheSwitchAndBothLevels) {
  EXPECT_FALSE(IsAvailable(ShippedRow("daily", 1), {.level = 15}));
  EXPECT_TRUE(IsAvailable(ShippedRow("daily", 1), {.level = 16}));

  // The rows carry no keys, so they are numbered 1 and 2 by position. Level 99 is ample in both,
  // which leaves the guild level as the one thing that can shut row 1, and `isopen = 0` as the one
  // thing that can shut row 2.
  const Dataset activities = DatasetOf(R"({
    {isopen = 1, daily_lv = 1, daily_guildlv = 2},
    {isopen = 0, daily_lv = 1, daily_guildlv = 0}})");
  EXPECT_FALSE(IsAvailable(*activities.Find(1), {.level = 99, .guild_level = 1}));
  EXPECT_TRUE(IsAvailable(*activities.Find(1), {.level = 99, .guild_level = 2}));
  EXPECT_FALSE(IsAvailable(*activities.Find(2), {.level = 99, .guild_level = 2}));
}

TEST(Daily, ATimedActivityKeepsToItsDaysAndWindows) {
  // Minutes count from midnight: 1200 is 20:00. The start belongs to the window and the end does
  // not, so 1230 is already shut.
  const Row mondays = ShippedRow("daily", 3);
  EXPECT_FALSE(IsOpenAt(mondays, Monday, 1199));
  EXPECT_TRUE(IsOpenAt(mondays, Monday, 1200));
  EXPECT_FALSE(IsOpenAt(mondays, Monday, 1230));
  EXPECT_FALSE(IsOpenAt(mondays, Tuesday, 1200));
  EXPECT_FALSE(IsOpenAt(mondays, Sunday, 1200));
  EXPECT_TRUE(IsOpenAt(ShippedRow("daily", 1), Sunday, 1169));
  EXPECT_TRUE(IsOpenAt(ShippedRow("daily", 29), Sunday, 1060)) << "its second window";
  // An activity without times is open from minute 0; missing windows must not read as shut.
  EXPECT_TRUE(IsOpenAt(ShippedRow("daily", 2), Tuesday, 0)) << "untimed";
}

TEST(Daily, QuarterHourListsOpenOnEveryOtherHour) {
  // 46 opens in the first quarter of the even hours from 10:00, 48 in that of the odd ones.
  const std::tuple<int, int, bool> cases[] = {
      {46, 600, true},  {46, 615, false}, {46, 660, false},  {46, 1334, true},
      {48, 600, false}, {48, 1394, true}, {48, 1395, false},
  };
  // 1334 is 22:14, the last minute of a quarter, and 1395 is 23:15, the first minute after one.
  // 660 is 11:00, an odd hour, so 46 stays shut.
  for (const auto& [activity, minute, open] : cases) {
    EXPECT_EQ(IsOpenAt(ShippedRow("daily", activity), Sunday, minute), open)
        << activity << " " << minute;
  }
}

TEST(Daily, AttemptsRunOutUnlessUnlimited) {
  // The second argument counts attempts already used: 2 of 3 leave one, 3 of 3 leave none.
  EXPECT_TRUE(HasAttemptLeft(ShippedRow("daily", 2), 2));
  EXPECT_FALSE(HasAttemptLeft(ShippedRow("daily", 2), 3));
  EXPECT_TRUE(HasAttemptLeft(ShippedRow("daily", 1), 1000));
}

TEST(Daily, PreviewsSkipBothKindsOfEmptySlot) {
  EXPECT_EQ(PreviewItems(ShippedRow("daily", 4)).size(), 3);
  EXPECT_THAT(PreviewItems(ShippedRow("daily", 5)), ElementsAre(ItemCount{1, 1}));
}

TEST(Daily, GradesOverlapInLevel) {
  const Dataset& grades = Shipped("daily_Group");
  EXPECT_THAT(GradesForLevel(grades, 4, 19), IsEmpty());
  // Level 199 still belongs to grade 4001 and 200 does not, while the other two grades cover both
  // levels. A caller therefore has to expect several grades at once.
  EXPECT_THAT(KeysOf(GradesForLevel(grades, 4, 199)), ElementsAre(4001, 4002, 4003));
  EXPECT_THAT(KeysOf(GradesForLevel(grades, 4, 200)), ElementsAre(4002, 4003));
  // Activity 1 has no grades, which gives an empty list and not an error.
  EXPECT_THAT(GradesForLevel(grades, 1, 100), IsEmpty());
  EXPECT_FALSE(ActivityGrade(grades, 4, 4));
}

TEST(Daily, ChestsOpenByTrack) {
  const Dataset& chests = Shipped("daily_reward");
  EXPECT_THAT(KeysOf(TrackChests(chests, 2)), ElementsAre(10, 11, 12));
  EXPECT_THAT(ChestsReached(chests, 1, 29), IsEmpty());
  EXPECT_THAT(KeysOf(ChestsReached(chests, 1, 60)), ElementsAre(1, 2));
  // Points are compared within one track: 899 on track 2 reaches chests 10 and 11 but falls short
  // of 12.
  EXPECT_THAT(KeysOf(ChestsReached(chests, 2, 899)), ElementsAre(10, 11));
}

TEST(Achievements, ABlockIsListedInDisplayOrder) {
  const std::vector<int> keys = KeysOf(AchievementBlock(Shipped("achievement"), 6));
  // This has to stop the test, because taking the first 7 of a shorter span is undefined.
  ASSERT_EQ(keys.size(), 21);
  // 613 to 618 come before 601, so sorting by key would break the listing.
  EXPECT_THAT(std::span(keys).first(7), ElementsAre(613, 614, 615, 616, 617, 618, 601));
  EXPECT_THAT(AchievementBlock(Shipped("achievement"), 1), IsEmpty());
}

TEST(Achievements, LaterBlocksKeepTheLayout) {
  const Dataset& achievements = Shipped("achievement");
  const std::vector<int> first = KeysOf(AchievementBlock(achievements, 7));
  ASSERT_EQ(first.size(), 21);
  EXPECT_EQ(first.front(), 713);
  const std::vector<int> last = KeysOf(AchievementBlock(achievements, 20));
  ASSERT_EQ(last.size(), 28);
  EXPECT_THAT(std::span(last).first(2), ElementsAre(2012, 2013));
  EXPECT_EQ(last.back(), 2028);
  EXPECT_THAT(AchievementBlock(achievements, 21), IsEmpty());
}

TEST(Achievements, GatesAskTheCatalogueOrTheClient) {
  const auto shown = [](const Row& achievement, int level, int open_function) {
    // Plays a client in which a single function is open, so a gate that asks the client passes for
    // that number alone.
    return IsAchievementShown(achievement, Shipped("daily"), {.level = level},
                              [=](int function) { return function == open_function; });
  };
  const Row by_activity = ShippedRow("achievement", 6);
  // Function 4 is open here and function 0 below, yet the answer turns on level 28: this gate
  // takes its level from the daily catalogue and does not ask the client.
  EXPECT_FALSE(shown(by_activity, 27, 4));
  EXPECT_TRUE(shown(by_activity, 28, 0));
  EXPECT_TRUE(shown(ShippedRow("achievement", 2), 1, 2500));
  // 2502 is the panel that belongs to function 2500, not the function the gate asks for.
  EXPECT_FALSE(shown(ShippedRow("achievement", 2), 1, 2502));
  EXPECT_TRUE(shown(ShippedRow("achievement", 13), 1, 303));

  // With an empty gate `looklevel` alone decides, and level 10 itself is enough.
  const Row ungated = *DatasetOf("{{looklevel = 10, show_ui = {}}}").Find(1);
  EXPECT_FALSE(shown(ungated, 9, 0));
  EXPECT_TRUE(shown(ungated, 10, 0));
}

TEST(Achievements, ReachingTheTargetPays) {
  const Row achievement = ShippedRow("achievement", 20);
  EXPECT_FALSE(IsAchievementComplete(achievement, 49));
  EXPECT_TRUE(IsAchievementComplete(achievement, 50));
  const AchievementReward reward = RewardOfAchievement(achievement);
  EXPECT_THAT(reward.items, ElementsAre(ItemCount{40, 1000000}));
  EXPECT_EQ(reward.money, (MoneyAmount{3, 10}));
  EXPECT_EQ(reward.activity_points, 10);
}

TEST(Achievements, PlainGoalsHaveNoGateAndMayPayNothingBeside) {
  const Row plain = ShippedRow("achievement", 1513);
  // The client refuses each function it is asked about, so being shown proves that no gate was
  // consulted.
  EXPECT_TRUE(IsAchievementShown(plain, Shipped("daily"), {.level = 1}, [](int) { return false; }));
  EXPECT_THAT(plain.Ints("Relation_UI"), ElementsAre(4100, 0));
  const AchievementReward reward = RewardOfAchievement(plain);
  EXPECT_THAT(reward.items, ElementsAre(ItemCount{41, 10}));
  // Paying no money still gives an amount of type 3, with 0 in it. Test the amount, not whether
  // there is one.
  EXPECT_EQ(reward.money, (MoneyAmount{3, 0}));
  EXPECT_EQ(reward.activity_points, 0);
}

TEST(Achievements, DailyCountsAndStarLines) {
  EXPECT_EQ(DailyAchievementCount(Shipped("achievementDaily"), 200), 20);
  // Past the last row there is no count; the lookup does not fall back on the 20 of level 200.
  EXPECT_FALSE(DailyAchievementCount(Shipped("achievementDaily"), 201));
  const Dataset& stars = Shipped("achievementStar");
  EXPECT_EQ(KeyOf(StarReward(stars, 2, 100)), 15);
  // A single star reward needs its exact number of stars, while the list of rewards reached takes
  // in those below the given number.
  EXPECT_FALSE(StarReward(stars, 2, 99));
  EXPECT_THAT(KeysOf(StarRewardsReached(stars, 4, 59)), ElementsAre(6, 7));
}

TEST(MasterTasks, BandsAndPrices) {
  const Dataset& bands = Shipped("task_master");
  EXPECT_FALSE(MasterTaskBand(bands, 29));
  EXPECT_EQ(KeyOf(MasterTaskBand(bands, 124)), 10);
  EXPECT_FALSE(MasterTaskBand(bands, 205));
  const MasterTaskPrices prices = PricesOfMasterTask(ShippedRow("task_masterexpend", 6));
  EXPECT_EQ(prices.change, (MoneyAmount{1, 20000}));
  EXPECT_EQ(prices.complete_at_once, (MoneyAmount{3, 5}));
  EXPECT_EQ(prices.orange, (MoneyAmount{3, 50}));
}

TEST(Events, StepsAndLevelsEndWithTheirRows) {
  EXPECT_EQ(KeyOf(PreachBoost(Shipped("preachEXP_up"), 10)), 22010);
  EXPECT_FALSE(PreachBoost(Shipped("preachEXP_up"), 11));
  EXPECT_EQ(KeyOf(DefenceLevel(Shipped("protect_chiyan"), 1525, 10)), 152510);
  // 1521 * 100 + 101 is 152201, the key of level 1 on map 1522. A lookup that trusted the sum
  // would return that row, so the level has to be checked as well.
  EXPECT_FALSE(DefenceLevel(Shipped("protect_chiyan"), 1521, 101));
}

TEST(Events, OnlyTheSecondRacePaysForTheWeek) {
  // Place 1 is the best there is, so the empty list can come only from the race.
  EXPECT_THAT(RunningPigWeekReward(ShippedRow("running_pigreward", 1), 1), IsEmpty());
  EXPECT_THAT(RunningPigWeekReward(ShippedRow("running_pigreward", 2), 10),
              ElementsAre(ItemCount{5973, 1}));
}

}  // namespace
}  // namespace orvik::game::modes
