#include <map>
#include <string>
#include <vector>

#include "support/dataset_shapes.h"
#include "support/shipped.h"

namespace orvik::game::economy {
namespace {

using test::Shipped;

// Rows, first and last key, shared tables where the game counts them, and the rows that stand
// under several keys with the number of those keys. Elsewhere the shared tables follow from the
// values, which other tests hold.
constexpr test::DatasetShape kShapes[] = {
    {"money", 15, 1, 23},
    {"money_tree", 100, 1, 100, 1, 1, 100},
    {"shop_list", 6, 1, 6},
    {"shop_camp", 19, 1, 19},
    {"shop_fight_myself", 14, 1, 14},
    {"shop_friendship", 9, 1, 9},
    {"shop_guild", 18, 1, 18},
    {"shop_carry_weight", 16, 101, 401},
    {"trade", 7, 1, 7},
    {"openbag", 630, 510, 3901, 1, 1, 630},
    {"Activities_charge_openday", 427, 1, 427, 61, 61, 427},  // a shared row for each week
    {"Activities_charge_rew", 6, 1, 6},
    {"Activities_charge_rew_new", 183, 1, 183},
    {"day_one", 14, 1, 14},
    {"day_recharge", 126, 1, 126},
    {"first_recharge", 8, 180, 20000},
    {"recharge_first", 5, 1, 5},
    {"recharge_reward", 12, 1, 12},
    {"newrecharge_time", 1, 1, 1},
    {"Acitcities_sale", 8, 1, 8},
    {"Activities_fsale", 21, 1, 21},
    {"Activities_fsaleGold", 168, 1, 168},
    {"Activities_fsaleGoldTime", 388, 1, 388, 1, 1, 388},
    {"daybuy", 42, 1, 42},
    {"month_card", 3, 1, 3},
    {"month_card_project", 17, 1, 17},
    {"purchase_brand", 10, 1, 10},
    {"item_discount", 10, 60000, 60009},
    {"suit_case", 8, 1, 8},
    {"vip_power", 26, 1001, 4007},  // privilege 4 reaches level 7, as privilege 1 does
    {"fund_welfare", 5, 1, 6},
    {"choice_package", 48, 1, 48},
    {"Activities_Bash_Reward", 50, 1, 50, 5},
    {"Activities_bash_active", 117, 1, 117, 0},  // nine tasks for each of the 13 bands
    // The empty list and the six gift lists: no entry stands in two lists, so none is shared.
    {"Activities_bash", 21, 1, 21, 7},
    {"Activities_Vantel", 70, 1, 70, 0},
    {"Festival_name", 6, 1, 6, 0},
    {"Festival_help", 12, 1001, 1012, 0},
    {"Festival_Land", 3, 1001, 6001, 0},
    {"Festival_continuity", 16, 1001, 2008, 0},
    {"Festival_Lighting", 11, 6101, 6208, 2},
    {"Festival_freebuy", 5, 1001, 1005, 0},
    {"Festival_watering", 43, 2101, 6216, 0},
    {"Festival_watering_glob", 4, 2001, 6010, 2},
    {"Festival_watering_total", 5, 605, 625, 0},
    {"Festival_exchange", 27, 2001, 6013, 14},
    {"Festival_exchangeall", 10, 2001, 6005, 0},
    {"Festival_killboss", 1, 2000, 2000, 0},
    {"Festival_teamboss", 2, 601, 602, 0},
    {"Festival_GambleRun", 4, 2001, 2004, 4},
    {"SpringFestival_Lighting", 9, 1, 9, 1},
    {"SpringFestival_Online", 5, 1, 5, 0},
    {"SpringFestival_exchange", 16, 1, 16, 8},
    {"SpringFestival_exchangeall", 5, 1, 5, 0},
    {"Raffle_Pool", 2, 1, 2, 0},
    {"Raffle_Prize", 114, 101, 338, 0},  // 38 prizes in each of the three groups
    {"Raffle_Exhibition", 9, 101, 303, 0},
    {"Raffle_time", 11, 1, 301, 1, 1, 11},
    {"Raffle_week", 24, 1, 24, 0},
    {"turn_card", 15, 1, 15, 0},
    {"turnplate", 8, 1, 8, 5},
    {"turnplateTime_open", 12, 30, 122, 4, 4, 12},  // a shared row for each opening
    {"auction", 2013, 10101, 550218, 0},            // two lists of every daily activity
    {"iPhone_rank", 10, 1, 10},
    {"land_reward", 14, 1, 14},
    {"level_reward", 14, 1, 14},
    {"proof_rew", 6, 1, 6},
    {"share_tw", 6, 1, 10000},
    {"sign_reward", 31, 1, 31, {}, 2, 8},  // days 2, 7 ... 27, and days 4 and 24
    {"star_gift", 12, 1, 12},
    {"watering_collection", 1, 1, 1},
    {"week_reward", 8, 1, 8},
    {"weekly_reward", 2, 1001, 6001},
};

TEST(Shapes, EveryEconomyDatasetHasItsRowsAndItsSharing) { test::ExpectShapes("economy", kShapes); }

// From week type 6 on, each tier's final day gives one of a few lists, and each of them serves
// several weeks; the lists of type 1 serve no other week.
TEST(Shapes, LaterWeeksShareTwentyTwoFinalDayLists) {
  std::map<std::vector<std::vector<int>>, std::vector<int>> weeks_by_list;
  for (const Row& tier : Shipped("Activities_charge_rew_new")) {
    const std::string final_day = "day" + std::to_string(tier.Int("charge_day")) + "_rew";
    weeks_by_list[tier.IntLists(final_day, 2)].push_back(tier.Int("type"));
  }
  int later_lists = 0;
  for (const auto& [list, weeks] : weeks_by_list) {
    if (weeks.front() == 1) {
      EXPECT_EQ(weeks.size(), 1U) << list[0][0];
    }
    if (weeks.back() < 6) continue;
    ++later_lists;
    EXPECT_GE(weeks.size(), 2U) << list[0][0];
  }
  EXPECT_EQ(later_lists, 22);
}

}  // namespace
}  // namespace orvik::game::economy
