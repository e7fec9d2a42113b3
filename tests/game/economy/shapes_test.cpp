#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/shipped.h"

// The size of each economy dataset and the sharing in its file, as the designers lay them down.
namespace orvik::game::economy {
namespace {

using test::Shipped;
using test::ShippedFileOf;
using testing::AllOf;
using testing::Ge;
using testing::Le;

struct Shape {
  std::string_view dataset;
  int rows = 0;
  int rows_up_to = 0;  // a count that is only roughly fixed lies in rows..rows_up_to
  std::optional<int> shared_tables;
  int rows_under_several_keys = 0;
  int keys_on_shared_rows = 0;
};

constexpr std::nullopt_t kAnySharing = std::nullopt;

// Where `shared_tables` is left open, any list may repeat, but no row stands under two keys.
const std::vector<Shape> kShapes = {
    {"money", 15, 15, kAnySharing},
    {"money_tree", 100, 100, 1, 1, 100},
    {"shop_list", 6, 6, kAnySharing},
    {"shop_camp", 19, 19, kAnySharing},
    {"shop_fight_myself", 14, 14, kAnySharing},
    {"shop_friendship", 9, 9, kAnySharing},
    {"shop_guild", 18, 18, kAnySharing},
    {"shop_carry_weight", 16, 16, kAnySharing},
    {"trade", 7, 7, kAnySharing},
    {"openbag", 630, 630, 1, 1, 630},
    {"Activities_charge_openday", 427, 427, 61, 61, 427},
    {"Activities_charge_rew", 6, 6, kAnySharing},
    {"Activities_charge_rew_new", 183, 183, kAnySharing},
    {"day_one", 14, 14, kAnySharing},
    {"day_recharge", 126, 126, kAnySharing},
    {"first_recharge", 8, 8, kAnySharing},
    {"recharge_first", 5, 5, kAnySharing},
    {"recharge_reward", 12, 12, kAnySharing},
    {"newrecharge_time", 1, 1, kAnySharing},
    {"Acitcities_sale", 8, 8, kAnySharing},
    {"Activities_fsale", 21, 21, kAnySharing},
    {"Activities_fsaleGold", 168, 168, kAnySharing},
    {"Activities_fsaleGoldTime", 388, 388, 1, 1, 388},
    {"daybuy", 42, 42, kAnySharing},
    {"month_card", 3, 3, kAnySharing},
    {"month_card_project", 17, 17, kAnySharing},
    {"purchase_brand", 10, 10, kAnySharing},
    {"item_discount", 10, 10, kAnySharing},
    {"suit_case", 8, 8, kAnySharing},
    {"vip_power", 26, 26, kAnySharing},  // type 4 reaches level 7, as type 1 does
    {"fund_welfare", 5, 5, kAnySharing},
    {"choice_package", 48, 48, kAnySharing},
    {"Activities_Bash_Reward", 50, 50, 5},
    {"Activities_bash_active", 23 + 80, 23 + 120, 0},
    // The empty list and the six lists of gifts. No entry stands in two lists, so no entry is
    // shared.
    {"Activities_bash", 21, 21, 7},
    {"Activities_Vantel", 70, 70, 0},
    {"Festival_name", 6, 6, 0},
    {"Festival_help", 12, 12, 0},
    {"Festival_Land", 3, 3, 0},
    {"Festival_continuity", 16, 16, 0},
    {"Festival_Lighting", 11, 11, 2},
    {"Festival_freebuy", 5, 5, 0},
    {"Festival_watering", 43, 43, 0},
    {"Festival_watering_glob", 4, 4, 2},
    {"Festival_watering_total", 5, 5, 0},
    {"Festival_exchange", 27, 27, 14},
    {"Festival_exchangeall", 10, 10, 0},
    {"Festival_killboss", 1, 1, 0},
    {"Festival_teamboss", 2, 2, 0},
    {"Festival_GambleRun", 4, 4, 4},
    {"SpringFestival_Lighting", 9, 9, 1},
    {"SpringFestival_Online", 5, 5, 0},
    {"SpringFestival_exchange", 16, 16, 8},
    {"SpringFestival_exchangeall", 5, 5, 0},
    {"Raffle_Pool", 2, 2, 0},
    {"Raffle_Prize", 25 + 80, 25 + 100, 0},
    {"Raffle_Exhibition", 9, 9, 0},
    {"Raffle_time", 11, 11, 1, 1, 11},
    {"Raffle_week", 24, 24, 0},
    {"turn_card", 15, 15, 0},
    {"turnplate", 8, 8, 5},
    {"turnplateTime_open", 12, 12, 4, 4, 12},
    {"auction", 13 + 1500, 13 + 2500, 0},
    {"iPhone_rank", 10, 10, kAnySharing},
    {"land_reward", 14, 14, kAnySharing},
    {"level_reward", 14, 14, kAnySharing},
    {"proof_rew", 6, 6, kAnySharing},
    {"share_tw", 6, 6, kAnySharing},
    {"sign_reward", 31, 31, kAnySharing, 2, 8},
    {"star_gift", 12, 12, kAnySharing},
    {"watering_collection", 1, 1, kAnySharing},
    {"week_reward", 8, 8, kAnySharing},
    {"weekly_reward", 2, 2, kAnySharing},
};

TEST(Shapes, EachDatasetHasItsSizeAndItsSharing) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.dataset);
    const test::ShippedFile file = ShippedFileOf(shape.dataset);
    EXPECT_THAT(file.rows, AllOf(Ge(shape.rows), Le(shape.rows_up_to)));
    if (shape.shared_tables) {
      EXPECT_EQ(file.shared_tables, *shape.shared_tables);
    }
    EXPECT_EQ(file.rows_under_several_keys, shape.rows_under_several_keys);
    EXPECT_EQ(file.keys_on_shared_rows, shape.keys_on_shared_rows);
  }
}

// From type 6 on, each tier's final day gives one of a few lists, and each of them serves several
// weeks; the lists of type 1 serve no other week.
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
