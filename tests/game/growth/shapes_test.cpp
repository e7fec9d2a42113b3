#include <optional>
#include <tuple>

#include "orvik/game/growth/career_equipment.h"
#include "orvik/game/growth/random_equipment.h"
#include "support/dataset_shapes.h"
#include "support/shipped.h"

namespace orvik::game::growth {
namespace {

using test::ShippedRow;

// Where the game leaves the number of shared tables open.
constexpr std::nullopt_t kOpen = std::nullopt;

// Rows, first and last key, shared tables, and the rows that stand under several keys with the
// number of those keys.
constexpr test::DatasetShape kShapes[] = {
    {"acupoint", 12, 1, 12, kOpen},
    {"acupoint_prop", 450, 1005, 12325, 23},  // the bonuses that several rows name
    {"acupointUp", 72, 101001, 1206325, kOpen},
    {"battlepower_press", 18, 1, 209, 1, 1, 18},  // one empty row under every key
    {"battleprop", 50, 1, 50, kOpen},
    {"drug_plus", 24, 810150, 7501320, kOpen},
    {"Eq_Additional", 45, 1, 45, kOpen},
    {"Eq_Affix", 165, 10101, 11511, kOpen},
    {"Eq_Affix_all", 15, 101, 115, 1, 1, 15},
    {"Eq_Clothes", 8, 1001, 2004, kOpen},
    {"Eq_Curse_V", 41, 1, 41, kOpen},
    {"Eq_Refine", 1600, 1001, 8200, 40},  // the forty item counts
    {"Eq_Refine_C", 40, 40, 1600, kOpen},
    {"Eq_Reinforce", 1600, 1001, 8200, 41},  // the forty currency costs, and no item
    {"Eq_Skill", 25, 1, 99, kOpen},
    {"Eq_Strengthen", 1600, 1001, 8200, 40},
    {"Eq_Strengthen_C", 40, 5, 200, kOpen},
    {"Eq_Two", 128, 92111111, 155864443, kOpen},  // 4 levels, qualities 2 to 5, 8 slots
    {"equip_addprop", 174, 100, 628, kOpen},
    // One list for each bonus: 96 set values in ten slots and one in eight; and the empty pair.
    {"equip_collect", 3972, 1000001, 4275408, 969},
    // Careers 2 to 4 stand under career 1's rows of slots 03 to 10 at the qualities that share.
    {"equip_composite", 1512, 1000001, 4315403, 478, 129, 4 * 129},
    {"equip_inten_carrier", 4, 1, 4, 2, 2, 4},
    {"equip_inten_part", 10, 1, 10, 3, 3, 9},
    {"equip_quen_carrier", 4, 1, 4, 2, 2, 4},
    {"equip_quen_part", 10, 1, 10, 3, 3, 9},
    {"equip_star_eqlv", 20, 1, 20, kOpen},
    {"exp_group", 52, 1001, 2026, kOpen},  // groups 1 and 2, to level 194
    {"exp_increase", 11, 1, 11, kOpen},
    {"flag", 5, 1, 5, kOpen},
    {"flag_level", 500, 10001, 50100, kOpen},
    {"ImprovePower", 185, 1, 185, kOpen},       // levels 20 to 204
    {"ImprovePowerID", 1112, 1001, 19185, 24},  // 16 panel links and 8 item packs
    {"mount_equipadd", 10, 6, 60, kOpen},
    {"pet_array", 18, 101, 603, kOpen},
    {"pet_array_up", 150, 101, 250, kOpen},
    {"pet_fightadd", 21, 1, 21, kOpen},
    {"pet_practice", 726, 1, 726, kOpen},
    {"pet_practicerank", 5, 1, 5, kOpen},
    {"pet_Warstar_rew", 12, 15, 300, kOpen},
    {"player_setreward", 10, 1, 10, kOpen, 4, 10},  // one row for each grade
    {"rule_devour_cost", 8, 1, 8, kOpen},
    {"rune_prop", 6 * 13, 41001, 46013, kOpen},  // a pool for each quality grade
    {"rune_skill_pool", 28, 1001, 1361, kOpen},
    {"soul_type", 6, 1, 6, kOpen},
    {"SystemLv_exp", 200, 1, 200, 2, 2, 3 + 188},  // rows 1 to 3, and 13 to 200
    {"totem_open", 6, 1, 6, 1},                    // the empty slot {0, 0}
    {"totem_refin_pool", 5, 1, 5, kOpen},
    {"wing_gem", 30, 101, 506, kOpen},
    {"wing_gem_reward", 10, 6, 60, kOpen},
    {"world_lv", 13, 69, 149, kOpen},
};

TEST(Shapes, EveryDatasetHasItsRowsAndSharing) { test::ExpectShapes("growth", kShapes); }

// Every career has recipes at every level, for slots 01 and 03 above level 9, but the quality-5
// recipes of level 31 are career 1's alone; the collection stops at level 27.
TEST(Shapes, CareerEquipmentReachesEveryCareerAndTheTopLevel) {
  const Dataset& recipes = test::Shipped("equip_composite");
  const Dataset& collection = test::Shipped("equip_collect");
  const auto id = [](int career, int level, int quality, int slot) {
    return FormEquipItemId({career, LevelCode(level).value(), quality, slot}).value();
  };
  for (const int career : {1, 2, 3, 4}) {
    for (const auto& [level, quality, slot] : {std::tuple{1, 0, 10},
                                               {8, 5, 5},
                                               {9, 2, 1},
                                               {9, 5, 5},
                                               {10, 2, 1},
                                               {11, 5, 1},
                                               {11, 5, 3},
                                               {31, 4, 3}}) {
      EXPECT_EQ(ShippedRow("equip_composite", id(career, level, quality, slot)).Int("equip_level"),
                level)
          << career << " " << level;
    }
    EXPECT_EQ(recipes.Find(id(career, 31, 5, 1)).has_value(), career == 1);
    EXPECT_FALSE(recipes.Find(id(career, 10, 2, 2)));
    for (const auto& [level, quality, pieces] :
         {std::tuple{1, 0, 10}, {8, 5, 10}, {9, 2, 10}, {9, 3, 10}, {10, 2, 10}, {27, 4, 8}}) {
      EXPECT_EQ(SetPieces(collection, id(career, level, quality, 1) / 100).size(), pieces)
          << career << " " << level << " " << quality;
    }
    EXPECT_THAT(SetPieces(collection, id(career, 27, 5, 1) / 100), testing::IsEmpty());
    EXPECT_THAT(SetPieces(collection, id(career, 28, 2, 1) / 100), testing::IsEmpty());
  }
  // Levels 1 to 9 and special sets 0 and 1 own the first 211 shared tables, the higher levels the
  // rest: the defaults' and the special sets' 13 and the cost of 1001001 come before the row of
  // 1001003, and the row of 1090303 (and 4090303) is the 211th.
  const test::ShippedFile recipe_file = test::ShippedFileOf("equip_composite");
  EXPECT_EQ(recipe_file.shared_row.at(1001003), "__rt_15");
  EXPECT_EQ(recipe_file.shared_row.at(4090303), "__rt[21]");
  // Past the 190 named shared tables, the rest stand in __rt.
  EXPECT_EQ(recipe_file.named_shared_tables, 190);
  EXPECT_EQ(test::ShippedFileOf("equip_collect").named_shared_tables, 190);
  EXPECT_EQ(SetPieces(collection, 10009).size(), 10);
  EXPECT_EQ(ShippedRow("equip_composite", 1000210).Int("show_itemId"), 1000210);
}

TEST(Shapes, RandomEquipmentHasEveryLevelQualityAndSlot) {
  for (const int id : {92111111, 92811111, 152111111, 152811111, 155164443, 155864443}) {
    const EqTwoItemId parts = ReadEqTwoItemId(id).value();
    const Row item = ShippedRow("Eq_Two", id);
    EXPECT_EQ(item.Int("EquipLevel"), parts.equip_level);
    EXPECT_EQ(item.Int("Type"), parts.slot);
  }
}

}  // namespace
}  // namespace orvik::game::growth
