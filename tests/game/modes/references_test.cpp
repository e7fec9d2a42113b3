/*
 * Checks that the shipped datasets agree with one another: keys follow from their fields, ids in
 * one dataset name rows in another, and maps, gates and ladders have the content they promise. The
 * tests walk whole datasets and report the offending key, so a broken link shows up here rather
 * than as an empty result in play. Plain id fields go through shared helpers, while links that
 * depend on several fields are spelled out in loops.
 */
#include <map>
#include <set>

#include "orvik/game/modes/arena.h"
#include "orvik/game/modes/battles.h"
#include "orvik/game/modes/daily.h"
#include "orvik/game/modes/events.h"
#include "orvik/game/modes/zombie.h"
#include "orvik/game/select.h"
#include "support/shipped.h"

namespace orvik::game::modes {
namespace {

using test::ExpectEntryKeysOf;
using test::ExpectKeysOf;
using test::Shipped;
using test::ShippedRow;

// Some lookups go by key and some by these fields, so the two have to agree.
TEST(References, CompositeKeysFollowTheirFields) {
  // Each entry gives the dataset, the major field, its factor and the minor field. For
  // `dreamland`, map 3234 and monster 9 give 3234 * 100 + 9 = 323409. The field names must match
  // the data letter for letter.
  const std::tuple<const char*, const char*, int, const char*> formulas[] = {
      {"daily_Group", "dailyId", 1000, "count"},      {"crossArenaGlory", "type", 1000, "Parm1"},
      {"crossArenaTask", "type", 1000, "Parm1"},      {"camp_findnpc", "type", 10, "level"},
      {"camp_protect_dart", "camp", 1000, "index"},   {"Blood_fight_buff", "type", 1000, "index"},
      {"Blood_fight_monster", "type", 1000, "index"}, {"dreamland", "mapid", 100, "monsterIndex"},
      {"preachEXP_up", "dailyid", 1000, "conunt"},    {"Zombie_Action", "mapid", 10000, "time"},
      {"Zombie_Task", "type", 100, "solt"},
  };
  for (const auto& [name, major, radix, minor] : formulas) {
    for (const Row& row : Shipped(name)) {
      EXPECT_EQ(row.key(), row.Int(major) * radix + row.Int(minor)) << name;
    }
  }
}

TEST(References, ActivitiesAgreeWithTheirGrades) {
  const Dataset& grades = Shipped("daily_Group");
  ExpectKeysOf("daily", "daily_Group", "dailyId");
  for (const Row& activity : Shipped("daily")) {
    SCOPED_TRACE(activity.key());
    const int count = activity.Int("groupNum");
    // `groupNum` repeats what the grades already say, so the two must be changed together;
    // `isGroup` must be above 0 exactly when there are grades.
    EXPECT_EQ(Where(grades, "dailyId", activity.key()).size(), count);
    EXPECT_EQ(activity.Int("isGroup") > 0, count > 0);
    // Without grades there is no first grade, and `value()` below would throw.
    if (count == 0) continue;
    EXPECT_TRUE(ActivityGrade(grades, activity.key(), count));
    // The activity's own map is that of its first grade.
    EXPECT_EQ(ActivityGrade(grades, activity.key(), 1).value().Int("mapDataId"),
              activity.Int("MapId"));
  }
}

TEST(References, NamedActivitiesExist) { ExpectKeysOf("daily", "preachEXP_up", "dailyid"); }

// An achievement is gated by one of the activities or host functions that the catalogue knows, and
// its button opens the panel of that gate.
TEST(References, AchievementGatesAreKnownAndOpenTheirPanels) {
  // These lists are closed on purpose: a gate on a new activity or function fails until it is
  // entered here.
  const std::set<int> activities = {2,  4,  5,  6,  7,  8,  10, 11, 12, 13, 21,
                                    23, 24, 25, 29, 32, 39, 40, 41, 42, 43, 44};
  // From function to panel. Most share one number, but function 2500 opens panel 2502 and function
  // 100 opens panel 4500.
  const std::map<int, int> function_panels = {{501, 501},   {1700, 1700}, {1900, 1900},
                                              {2900, 2900}, {7000, 7000}, {2500, 2502},
                                              {100, 4500}};
  for (const Row& achievement : Shipped("achievement")) {
    SCOPED_TRACE(achievement.key());
    const std::vector<int> gate = achievement.Ints("show_ui");
    const std::vector<int> panel = achievement.Ints("Relation_UI");
    if (gate.empty()) continue;
    // The gate is a kind followed by an id, and both are read below.
    ASSERT_EQ(gate.size(), 2);
    switch (gate[0]) {
      case 1:
        EXPECT_TRUE(activities.contains(gate[1])) << gate[1];
        EXPECT_TRUE(Shipped("daily").Find(gate[1]));
        // Activities share panel 1100, which is told the activity by its second number.
        EXPECT_THAT(panel, testing::ElementsAre(1100, gate[1]));
        break;
      case 2:
        // Stops the test because `at` below would throw on an unknown function.
        ASSERT_TRUE(function_panels.contains(gate[1])) << gate[1];
        EXPECT_THAT(panel, testing::ElementsAre(function_panels.at(gate[1]), 0));
        break;
      default:
        // The third kind exists with the single id 303, so a gate of an unknown kind also ends up
        // here and fails.
        EXPECT_THAT(gate, testing::ElementsAre(3, 303));
        EXPECT_THAT(panel, testing::ElementsAre(1403, 303));
    }
  }
}

TEST(References, MapsHaveTheirContent) {
  for (const Row& grade : Where(Shipped("daily_Group"), "dailyId", 10)) {
    // Finding level 1 shows that the map of each grade has a series to start from.
    EXPECT_TRUE(DefenceLevel(Shipped("protect_chiyan"), grade.Int("mapDataId"), 1)) << grade.key();
  }
  for (const Row& boss : Shipped("worldboss_setting")) {
    EXPECT_EQ(boss.Int("mapid"), ShippedRow("daily", 1).Int("MapId"));
  }
  for (const Row& site : Shipped("Zombie_BornSite")) {
    EXPECT_FALSE(ZombieActions(Shipped("Zombie_Action"), site.Int("mapid")).empty()) << site.key();
  }
  for (const Row& buff : Shipped("Blood_fight_buff_refr")) {
    EXPECT_FALSE(BloodFightPoints(Shipped("Blood_fight_buff"), buff.Int("type")).empty())
        << buff.key();
  }
  ExpectKeysOf("UnderCross", "car", "mapid");
}

TEST(References, ArenaLaddersAreLinkedAndPaid) {
  // The last rung has nothing after it, which is what the 0 stands for.
  ExpectKeysOf("arena", "arena", "next_rank", 0);
  ExpectKeysOf("crossArena", "crossArena", "NextID", 0);
  // Each set has one first step, so these rows list the sets once each. Every set must then pay
  // for every rank: three sets of 26 ranks make 78 checks.
  for (const Row& first_step : Where(Shipped("crossArenaGlory"), "Parm1", 1)) {
    const int set = first_step.Int("type");
    for (const Row& rank : Shipped("crossArena")) {
      EXPECT_FALSE(RankSettlement(Shipped("crossArenaScore"), set, rank.key()).empty())
          << "set " << set << ", rank " << rank.key();
    }
  }
}

TEST(References, CurrenciesAndAttributesExist) {
  ExpectKeysOf("money", "achievement", "moneyType");
  ExpectKeysOf("money", "arena_refresh", "type");
  ExpectKeysOf("money", "crossArenaGlory", "GloryType");
  ExpectKeysOf("money", "crossArenaTask", "GloryType");
  ExpectKeysOf("money", "preachEXP_up", "costMoneyType");
  for (const char* field : {"moneytype", "moneytype1", "moneytype2"}) {
    ExpectKeysOf("money", "task_masterexpend", field);
  }
  // These fields hold lists of entries, so it is the key within each entry that must exist, not
  // the field's value.
  ExpectEntryKeysOf("money", "camp_infromation", "Campinf_wages");
  ExpectEntryKeysOf("battleprop", "camp_infromation", "Campinf_proper");
  ExpectEntryKeysOf("battleprop", "achievementStar", "battleprop");
}

TEST(References, WarningTipsAndPackagesExist) {
  ExpectKeysOf("warnTips", "Zombie_Action", "waimTips");
  for (const Row& skill : Shipped("protect_effect")) {
    // The tip's second text must equal the skill's name, so renaming one means renaming the other.
    EXPECT_EQ(ShippedRow("warnTips", skill.Int("warntips")).Text("tips2"), skill.Text("name"));
  }
  for (const Row& hunt : Shipped("killnewmonster")) {
    for (const ItemCount& package : ItemList(hunt, "join_reward")) {
      // The reward names a package by `package_id`, which is a field and not the row's key, so
      // `Find` would not serve.
      EXPECT_TRUE(FindWhere(Shipped("choice_package"), "package_id", package.item)) << hunt.key();
    }
  }
}

}  // namespace
}  // namespace orvik::game::modes
