/*
 * Checks that keys stored in one shipped table exist in the table they point to. Plain references
 * go through the shared Expect helpers, which take the target table, the referring table and the
 * column. Where a reference needs a lookup function to be followed, the test loops over the rows
 * itself and reports the key at fault.
 */
#include <set>

#include "orvik/game/growth/attributes.h"
#include "orvik/game/growth/random_equipment.h"
#include "orvik/game/select.h"
#include "support/shipped.h"

namespace orvik::game::growth {
namespace {

using test::ExpectEntryKeysOf;
using test::ExpectKeysOf;
using test::ExpectPairKeysOf;
using test::Shipped;

// InDisplayOrder drops a code that battleprop does not have, so a bad code in one of these columns
// would vanish from a list of attributes without an error.
TEST(References, Attributes) {
  ExpectKeysOf("battleprop", "Eq_Curse_V", "Value_Type");
  ExpectKeysOf("battleprop", "Eq_Strengthen", "Value_Type");
  ExpectKeysOf("battleprop", "equip_addprop", "PropType");
  ExpectKeysOf("battleprop", "acupointUp", "proType");
  ExpectKeysOf("battleprop", "rune_prop", "type");
  ExpectPairKeysOf("battleprop", "Eq_Affix", "value");
  ExpectPairKeysOf("battleprop", "acupoint_prop", "prop");
  ExpectEntryKeysOf("battleprop", "Eq_Refine_C", "Value");
  ExpectEntryKeysOf("battleprop", "Eq_Strengthen_C", "Value");
  ExpectEntryKeysOf("battleprop", "equip_collect", "atttype", 0);
  ExpectEntryKeysOf("battleprop", "flag", "base_pro");
  ExpectEntryKeysOf("battleprop", "player_setreward", "attribute");
}

TEST(References, Currencies) {
  ExpectKeysOf("money", "ImprovePowerID", "moneyType");
  ExpectKeysOf("money", "drug_plus", "paytype");
  ExpectKeysOf("money", "equip_star_eqlv", "gold_type");
  ExpectKeysOf("money", "pet_array_up", "moneytype");
  ExpectKeysOf("money", "rule_devour_cost", "money_type");
  ExpectPairKeysOf("money", "equip_composite", "gold");
  ExpectEntryKeysOf("money", "Eq_Reinforce", "Money_2");
}

TEST(References, EveryClassThatAnItemDrawsFromHasRows) {
  ExpectEntryKeysOf("Eq_Affix_all", "Eq_Two", "Affix_Class");
  ExpectEntryKeysOf("Eq_Skill", "Eq_Two", "Eq_skill_Class", 0);
  for (const Row& count : Shipped("Eq_Affix_all")) {
    // The affix count is stored apart from the affixes, so the two can drift when rows are added.
    // Here 15 classes of 11 make the 165 affixes.
    EXPECT_EQ(std::ssize(AffixesOfClass(Shipped("Eq_Affix"), Shipped("Eq_Affix_all"), count.key())),
              count.Int("allCount"))
        << count.key();
  }
  for (const Row& item : Shipped("Eq_Two")) {
    EXPECT_FALSE(AdditionalsFor(Shipped("Eq_Additional"), item).empty()) << item.key();
  }
  // RangeOfAdditional throws unless a row has exactly one well-formed range, so this loop
  // validates every row of the table.
  for (const Row& row : Shipped("Eq_Additional")) EXPECT_NO_THROW(RangeOfAdditional(row));
}

TEST(References, TheEquipmentThatPowerMilestonesShowExists) {
  for (const Row& milestone : Shipped("proof_rew")) {
    const std::vector<BoundItemCount> shown = BoundItemList(milestone, "showrew");
    // Only the first four entries are looked up in Eq_Two. at() throws on a shorter list, so the
    // index in the message is always in range.
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_TRUE(Shipped("Eq_Two").Find(shown.at(i).item)) << shown[i].item;
    }
  }
}

// Battlefield characters wear career equipment: each piece has a recipe and a collection bonus.
TEST(References, TheCareerEquipmentOfBattlefieldCharactersExists) {
  // Both tables are searched for the same pieces, since a piece found in one may still be absent
  // from the other.
  for (const char* target : {"equip_composite", "equip_collect"}) {
    ExpectKeysOf(target, "battlefield_single", "equip1");
    ExpectKeysOf(target, "battlefield_single", "equip2");
    for (const Row& character : Shipped("battlefield_single")) {
      for (const char* field : {"equip_occ1", "equip_occ2"}) {
        for (const int piece : character.Ints(field)) {
          EXPECT_TRUE(Shipped(target).Find(piece)) << character.key() << " " << piece;
        }
      }
    }
  }
}

TEST(References, EveryLevelsAdviceExists) {
  const Dataset& levels = Shipped("ImprovePower");
  for (const Row& row : levels) {
    // Row 1 is level 20, hence the 19. The call throws if a row names an entry that does not
    // exist, so each entry list is checked as well.
    EXPECT_TRUE(AdviceForLevel(levels, Shipped("ImprovePowerID"), row.key() + 19)) << row.key();
  }
}

TEST(References, PetsTrainTheTalentAttributesAndEveryArrayHasATrack) {
  std::set<int> trained;
  for (const Row& slot : Shipped("pet_practice")) trained.insert(slot.Int("PropType"));
  // The set gives the trained attributes sorted and without repeats, and the match is by order and
  // in full: a talent attribute that no slot trains fails just as a trained one without the mark
  // does.
  EXPECT_THAT(test::KeysOf(Where(Shipped("battleprop"), "pet_talent", 1)),
              testing::ElementsAreArray(trained));
  for (const Row& stage : Shipped("pet_array")) {
    EXPECT_TRUE(FindWhere(Shipped("pet_array_up"), "conversionid", stage.Int("conversionid")))
        << stage.key();
  }
}

}  // namespace
}  // namespace orvik::game::growth
