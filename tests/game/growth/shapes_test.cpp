#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "orvik/game/growth/career_equipment.h"
#include "orvik/game/growth/random_equipment.h"
#include "support/shipped.h"

namespace orvik::game::growth {
namespace {

using test::ShippedFileOf;
using test::ShippedRow;

// What the exported file of a dataset holds; a figure left out is one that the data does not fix.
struct Shape {
  std::string_view name;
  int rows = 0;
  std::optional<int> shared_tables;
  int rows_under_several_keys = 0;
  int keys_on_shared_rows = 0;
};

// clang-format off
const Shape kShapes[] = {
    {"battleprop", 50},
    {"battlepower_press", 18, 1, 1, 18},            // one empty row under every key
    {"ImprovePower", 185},                          // levels 20 to 204
    {"ImprovePowerID", 1112, 24},                   // 16 panel links and 8 item packs
    {"Eq_Two", 128},                                // 4 levels, qualities 2 to 5, 8 slots
    {"Eq_Affix", 165},
    {"Eq_Affix_all", 15, 1, 1, 15},
    {"Eq_Additional", 45},
    {"Eq_Curse_V", 41},
    {"Eq_Skill", 25},
    {"Eq_Clothes", 8},
    {"Eq_Refine", 1600, 40},                        // the forty item counts
    {"Eq_Reinforce", 1600, 41},                     // the forty currency costs, and no item
    {"Eq_Strengthen", 1600, 40},
    {"Eq_Refine_C", 40},
    {"Eq_Strengthen_C", 40},
    // Careers 2 to 4 stand under career 1's rows of slots 03 to 10 at the qualities that share.
    {"equip_composite", 3976, 478, 129, 4 * 129},
    // One list for each bonus: 97 set values in ten slots, and the empty pair.
    {"equip_collect", 3980, 971},
    {"equip_addprop", 174},
    {"equip_inten_carrier", 4, 2, 2, 4},
    {"equip_quen_carrier", 4, 2, 2, 4},
    {"equip_inten_part", 10, 3, 3, 9},
    {"equip_quen_part", 10, 3, 3, 9},
    {"equip_star_eqlv", 20},
    {"world_lv", 13},
    {"exp_group", 56},                              // group 1 and group 2, to level 204
    {"exp_increase", 11},
    {"SystemLv_exp", 200, 2, 2, 3 + 188},           // rows 1 to 3, and 13 to 200
    {"drug_plus", 24},
    {"acupoint", 12},
    {"acupointUp", 72},
    {"acupoint_prop", 450, 23},
    {"flag", 5},
    {"pet_Warstar_rew", 12},
    {"pet_array", 18},
    {"pet_array_up", 150},
    {"pet_fightadd", 21},
    {"pet_practice", 726},
    {"pet_practicerank", 5},
    {"rune_prop", 6 * 13},                          // a pool for each quality grade
    {"rule_devour_cost", 8},
    {"soul_type", 6},
    {"totem_open", 6, 1},                           // the empty slot {0, 0}
    {"totem_refin_pool", 5},
    {"wing_gem", 30},
    {"wing_gem_reward", 10},
    {"mount_equipadd", 10},
    {"player_setreward", 10, std::nullopt, 4, 10},  // one row for each grade
};
// clang-format on

TEST(Shapes, EveryDatasetHasItsRowsAndSharing) {
  for (const Shape& shape : kShapes) {
    const test::ShippedFile file = ShippedFileOf(shape.name);
    EXPECT_EQ(file.rows, shape.rows) << shape.name;
    if (shape.shared_tables) {
      EXPECT_EQ(file.shared_tables, *shape.shared_tables) << shape.name;
      EXPECT_EQ(file.named_shared_tables, std::min(*shape.shared_tables, 190)) << shape.name;
    }
    EXPECT_EQ(file.rows_under_several_keys, shape.rows_under_several_keys) << shape.name;
    EXPECT_EQ(file.keys_on_shared_rows, shape.keys_on_shared_rows) << shape.name;
  }
}

// The last pieces of each career, level and quality have a recipe and a set of ten.
TEST(Shapes, CareerEquipmentReachesEveryCareerAndTheTopLevel) {
  const Dataset& collection = test::Shipped("equip_collect");
  for (const int career : {1, 2, 3, 4}) {
    for (const auto& [level, quality] : {std::pair{1, 0}, {8, 5}, {9, 2}, {10, 2}, {27, 5}}) {
      const EquipItemId piece{career, LevelCode(level).value(), quality, 10};
      const int id = FormEquipItemId(piece).value();
      EXPECT_EQ(ShippedRow("equip_composite", id).Int("equip_level"), level) << id;
      EXPECT_EQ(SetPieces(collection, piece.SetId()).size(), 10) << id;
    }
  }
  EXPECT_FALSE(test::Shipped("equip_composite").Find(1280210));
  EXPECT_EQ(SetPieces(collection, 10009).size(), 10);
  EXPECT_EQ(ShippedRow("equip_composite", 1000910).Int("show_itemId"), 1000910);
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
