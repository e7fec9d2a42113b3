#include <climits>
#include <optional>

#include "support/shipped.h"

namespace orvik::game::modes {
namespace {

using test::ShippedFile;
using test::ShippedFileOf;

// What the play modes datasets are meant to hold, as their files show it. Where the catalogue goes
// on past the rows it fixes, `rows` is the least it has.
struct Shape {
  const char* name;
  int rows;
  bool at_least = false;
  std::optional<int> shared;  // shared tables of every kind, named ones and those in __rt
  std::optional<int> named;
  std::optional<int> rows_under_several_keys;
  std::optional<int> keys_on_shared_rows;
};

const Shape kShapes[] = {
    // Other datasets name activities up to 55.
    {.name = "daily", .rows = 55, .at_least = true},
    {.name = "daily_Group", .rows = 22},
    {.name = "daily_reward", .rows = 8},
    // The three given blocks come to 61 rows; more follow.
    {.name = "achievement", .rows = 62, .at_least = true, .shared = 302, .named = 190},
    {.name = "achievementDaily", .rows = 20},
    {.name = "achievementStar", .rows = 20},
    {.name = "arena", .rows = 9},
    {.name = "arena_point", .rows = 13},
    {.name = "arena_refresh", .rows = 20},
    {.name = "crossArena", .rows = 26},
    {.name = "crossArenaScore", .rows = 29, .at_least = true},
    // Three sets of ten steps.
    {.name = "crossArenaGlory", .rows = 30, .at_least = true},
    {.name = "crossArenaTask", .rows = 14},
    {.name = "crossArenaRobot", .rows = 25},
    {.name = "UnderCross", .rows = 6},
    {.name = "Underground", .rows = 6},
    {.name = "UnderCrossKillNotice", .rows = 9},
    {.name = "UndergroundKillNotice", .rows = 9},
    // One row for each of the five buff levels, under every count of that level.
    {.name = "UnderCross_buff",
     .rows = 100,
     .shared = 5,
     .rows_under_several_keys = 5,
     .keys_on_shared_rows = 100},
    {.name = "Underground_buff",
     .rows = 60,
     .shared = 5,
     .rows_under_several_keys = 5,
     .keys_on_shared_rows = 60},
    {.name = "UnderCross_task", .rows = 38},
    {.name = "Underground_task", .rows = 41},
    {.name = "car", .rows = 48},
    {.name = "camp_fighttarget", .rows = 15},
    {.name = "camp_findnpc", .rows = 10},
    // The wage lists for j = 5 to 24, and {3, 50}, which level 9 also holds among its attributes.
    {.name = "camp_infromation", .rows = 13, .at_least = true, .shared = 21},
    {.name = "camp_protect_dart", .rows = 40},
    {.name = "camp_rew", .rows = 6},
    {.name = "Blood_fight_buff", .rows = 59},
    {.name = "Blood_fight_monster", .rows = 31},
    {.name = "Blood_fight_buff_refr", .rows = 22},
    {.name = "Chaosbattle_Dayreward", .rows = 5},
    {.name = "Chaosbattle_Weekreward", .rows = 50},
    {.name = "battlefield_eternalDay", .rows = 5},
    // 160 looks under several keys each, 8 per-career lists and the empty list of the defaults.
    {.name = "battlefield_single",
     .rows = 33,
     .at_least = true,
     .shared = 169,
     .rows_under_several_keys = 160},
    {.name = "copyProcess", .rows = 23},
    {.name = "campaign", .rows = 1},
    {.name = "single_tower_linerew", .rows = 4},
    {.name = "dreamland", .rows = 36},
    {.name = "singleboss", .rows = 4},
    {.name = "worldboss_setting", .rows = 5},
    {.name = "killmonster", .rows = 15},
    {.name = "killnewmonster", .rows = 14},
    {.name = "task_master", .rows = 26},
    {.name = "task_masterexpend",
     .rows = 6,
     .shared = 1,
     .rows_under_several_keys = 1,
     .keys_on_shared_rows = 6},
    {.name = "taskdescribe", .rows = 24},
    {.name = "practice", .rows = 7},
    {.name = "preachEXP_up", .rows = 10},
    // Ten levels, each one row under the five series.
    {.name = "protect_chiyan",
     .rows = 50,
     .shared = 10,
     .rows_under_several_keys = 10,
     .keys_on_shared_rows = 50},
    {.name = "protect_effect", .rows = 4},
    {.name = "running_pigreward", .rows = 2},
    {.name = "Zombie_BornSite", .rows = 2},
    {.name = "Zombie_Action", .rows = 6},
    {.name = "Zombie_Skill", .rows = 9},
    {.name = "Zombie_Task", .rows = 3},
};

TEST(Shapes, EveryDatasetHasItsRowsAndSharing) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const ShippedFile file = ShippedFileOf(shape.name);
    if (shape.at_least) {
      EXPECT_GE(file.rows, shape.rows);
    } else {
      EXPECT_EQ(file.rows, shape.rows);
    }
    if (shape.shared) {
      EXPECT_EQ(file.shared_tables, *shape.shared);
    }
    if (shape.named) {
      EXPECT_EQ(file.named_shared_tables, *shape.named);
    }
    if (shape.rows_under_several_keys) {
      EXPECT_EQ(file.rows_under_several_keys, *shape.rows_under_several_keys);
    }
    if (shape.keys_on_shared_rows) {
      EXPECT_EQ(file.keys_on_shared_rows, *shape.keys_on_shared_rows);
    }
  }
}

TEST(Shapes, TheLaterCombatantsComeToAbout52Kilobytes) {
  const size_t bytes = ShippedFileOf("battlefield_single").RowTextBetween(10015, LLONG_MAX);
  EXPECT_GT(bytes, 50000);
  EXPECT_LT(bytes, 54000);
}

}  // namespace
}  // namespace orvik::game::modes
