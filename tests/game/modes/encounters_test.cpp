/*
 * Checks how dungeon steps, tower floors, bosses, hunts and zombie actions are found in their
 * datasets and what goal or reward they yield. Each test asks for rows by the numbers a caller
 * would hold, such as a map, a boss id or a minute of the day, and also asks just outside the
 * data, where the answer must be empty.
 */
#include "orvik/game/modes/bosses.h"
#include "orvik/game/modes/dungeons.h"
#include "orvik/game/modes/zombie.h"
#include "support/shipped.h"

namespace orvik::game::modes {
namespace {

using test::DatasetOf;
using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Dungeons, ASeriesRunsFromStepZeroToTheFirstGap) {
  EXPECT_THAT(KeysOf(DungeonSeries(Shipped("copyProcess"), 3)), ElementsAre(10, 11));
  EXPECT_THAT(DungeonSeries(Shipped("copyProcess"), 4), IsEmpty());
  const Dataset steps = DatasetOf("{{processId = 101}, {processId = 100}, {processId = 103}}");
  // Step 100 is row 2 and 101 is row 1, so the series follows `processId` and not the keys. 102 is
  // missing, which ends the series before 103.
  EXPECT_THAT(KeysOf(DungeonSeries(steps, 1)), ElementsAre(2, 1));
}

TEST(Dungeons, WhatAStepHoldsDecidesItsGoal) {
  // The rows with two kinds of content fix which one wins: a kill count beats a destination, and a
  // destination beats spawns.
  const std::pair<int, StepGoal> cases[] = {
      {100, KillGoal{{2055}, 90}},
      {101, KillGoal{{2055}, 30}},         // `parm4` is 0
      {5000, KillGoal{{8601}, 40}},        // `parm4` is 80
      {6001, KillGoal{{8000, 8001}, 52}},  // has a destination too
      {102, TargetGoal{{{2053, 1}}}},
      {201, TargetGoal{{{40001, 1}, {40002, 1}}}},
      {103, MoveGoal{{53, 65}, {107, 43}}},  // has spawns too
      {6000, MoveGoal{{147, 14}, {186, 22}}},
  };
  for (const auto& [id, goal] : cases) {
    EXPECT_EQ(GoalOfStep(DungeonStep(Shipped("copyProcess"), id).value()), goal) << id;
  }
}

TEST(Dungeons, AFloorEarnsEveryMilestoneUpToIt) {
  EXPECT_THAT(TowerMilestonesReached(Shipped("single_tower_linerew"), 14), IsEmpty());
  EXPECT_THAT(KeysOf(TowerMilestonesReached(Shipped("single_tower_linerew"), 21)),
              ElementsAre(1, 2));
}

TEST(Bosses, AreFoundByMapOrId) {
  EXPECT_EQ(KeyOf(DreamlandBoss(Shipped("dreamland"), 3234, 9)), 323409);
  // 3231 * 100 + 101 is 323201, the key of the first boss on map 3232, so the index must be
  // compared too.
  EXPECT_FALSE(DreamlandBoss(Shipped("dreamland"), 3231, 101));
  EXPECT_EQ(KeyOf(WorldBoss(Shipped("worldboss_setting"), 1004)), 5);
  // 1 is a row key here, not a boss id; the lookup goes by id, as 1004 giving row 5 shows.
  EXPECT_FALSE(WorldBoss(Shipped("worldboss_setting"), 1));
}

TEST(Bosses, WorldBossRewardsEndAtDifferentPlaces) {
  const Row boss = test::ShippedRow("worldboss_setting", 1);
  EXPECT_THAT(RewardOfWorldBoss(boss, 1).for_place, ElementsAre(BoundItemCount{5100, 1, true}));
  EXPECT_THAT(RewardOfWorldBoss(boss, 100).for_place, ElementsAre(BoundItemCount{5107, 1, true}));
  // The place reward stops after 100 and the boom value before 201, while the reward for all goes
  // on. One missing part says nothing about the others.
  EXPECT_THAT(RewardOfWorldBoss(boss, 101).for_place, IsEmpty());
  EXPECT_EQ(RewardOfWorldBoss(boss, 101).boom_value, 1);
  EXPECT_FALSE(RewardOfWorldBoss(boss, 201).boom_value);
  EXPECT_THAT(RewardOfWorldBoss(boss, 201).for_all, ElementsAre(BoundItemCount{5108, 1, true}));
}

TEST(Bosses, HuntsLastAQuarterOfAnHour) {
  EXPECT_EQ(KeyOf(HuntAt(Shipped("killmonster"), 540)), 1);
  // 570 is 09:30, past the hunt that began by 09:00. The last hunt below runs to 23:14 and is over
  // at 23:15.
  EXPECT_FALSE(HuntAt(Shipped("killmonster"), 570));
  EXPECT_FALSE(HuntAt(Shipped("killnewmonster"), 540));
  EXPECT_EQ(KeyOf(HuntAt(Shipped("killnewmonster"), 1394)), 14);
  EXPECT_FALSE(HuntAt(Shipped("killnewmonster"), 1395));
}

TEST(Zombie, ActionsComeInTimeOrder) {
  const Dataset& actions = Shipped("Zombie_Action");
  EXPECT_THAT(KeysOf(ZombieActions(actions, 3113)), ElementsAre(31130060, 31130120, 31130180));
  EXPECT_EQ(KeyOf(ZombieAction(actions, 3112, 180)), 31120180);
  // 3112 * 10000 + 10060 is 31130060, an action of map 3113, so the sum of the key is not enough.
  EXPECT_FALSE(ZombieAction(actions, 3112, 10060));
  EXPECT_EQ(KeyOf(ZombieTask(Shipped("Zombie_Task"), 2, 1)), 201);
  EXPECT_FALSE(ZombieTask(Shipped("Zombie_Task"), 1, 2));
}

}  // namespace
}  // namespace orvik::game::modes
