/*
 * Checks that equipment ids split into their parts and form again unchanged, and that the shipped
 * tables agree with those parts. The career ids and the Eq_Two ids have separate layouts, each
 * with its own pair of read and form functions that refuse values outside the layout. The later
 * tests draw affixes, skills, additional attributes and curses with a fixed seed, and walk the
 * upgrade tracks from end to end.
 */
#include <map>
#include <set>

#include "orvik/game/growth/career_equipment.h"
#include "orvik/game/growth/equipment_upgrades.h"
#include "orvik/game/growth/random_equipment.h"
#include "support/errors.h"
#include "support/shipped.h"

namespace orvik::game::growth {
namespace {

using test::ErrorOf;
using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using test::ShippedRow;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(EquipItemId, ReadsItsDigitsAndRefusesOtherItems) {
  // The digits read as career, three for the level code, one for quality and two for the slot:
  // 4|115|3|10. Under level code 000 the quality digit is the number of a special set instead, so
  // 1000202 is slot 2 of set 2.
  EXPECT_EQ(ReadEquipItemId(4115310), (EquipItemId{4, 115, 3, 10}));
  EXPECT_TRUE(ReadEquipItemId(1000202).value().InSpecialSet());
  EXPECT_FALSE(ReadEquipItemId(1001103).value().InSpecialSet());
  // Each bound from both sides: career, level code, quality (or set number) and slot.
  const std::map<int, bool> readable = {
      {1000001, true},  {1000910, true},   {1001001, true},  {1001510, true},   {4090510, true},
      {1020201, true},  {4115001, true},   {0, false},       {-1001001, false}, {320001, false},
      {5001001, false}, {2000101, false},  {4000101, false}, {1000000, false},  {1000011, false},
      {1001011, false}, {1001601, false},  {1030703, false}, {1090901, false},  {1002001, false},
      {1010201, false}, {1019201, false},  {1021201, false}, {1095201, false},  {1100201, false},
      {1105201, true},  {1114201, false},  {1116201, false}, {1315510, true},   {1320201, false},
      {1325201, false}, {92111101, false},
  };
  // Several refusals turn on the level code: 1002001 has code 002, but level 2 is written 020, and
  // 1100201 has code 100, but level 10 is written 105. Ids 2000101 and 4000101 fail because
  // special sets belong to career 1 alone.
  for (const auto& [id, valid] : readable) {
    EXPECT_EQ(ReadEquipItemId(id).has_value(), valid) << id;
    if (valid) {
      EXPECT_EQ(FormEquipItemId(ReadEquipItemId(id).value()), id);
    }
  }
  // Quality 10 does not fit its single digit: added up, it would carry into the level code and
  // give 1021001.
  EXPECT_EQ(FormEquipItemId({1, 20, 10, 1}), std::nullopt);
  EXPECT_EQ(FormEquipItemId({2, 0, 1, 1}), std::nullopt);
  // Level 1 is its own code, levels 2 to 9 are multiplied by ten, and from level 10 on 5 is added
  // as well, so 31 gives 315.
  for (const auto& [level, code] : std::map<int, std::optional<int>>{
           {-1, {}}, {0, 0}, {1, 1}, {2, 20}, {9, 90}, {10, 105}, {11, 115}, {31, 315}, {32, {}}}) {
    EXPECT_EQ(LevelCode(level), code) << level;
  }
}

// A recipe that careers share is career 1's, and stands under the ids of the other careers too.
TEST(EquipItemId, EveryRecipeStandsUnderTheIdOfItsPiece) {
  std::set<int> careers;
  for (const Row& recipe : Shipped("equip_composite")) {
    EquipItemId piece = ReadEquipItemId(recipe.key()).value();
    careers.insert(piece.career);
    piece.level_code = LevelCode(recipe.Int("equip_level")).value();
    // Level code and quality are replaced by the recipe's own columns before the id is formed
    // again, which proves that the columns agree with the key. A special set keeps its digit,
    // since that is a set number and no quality.
    if (!piece.InSpecialSet()) piece.quality = recipe.Int("quality");
    EXPECT_EQ(FormEquipItemId(piece), recipe.key());
    EquipItemId made = ReadEquipItemId(recipe.Int("itemdataID")).value();
    if (made.career != piece.career) {
      EXPECT_EQ(made.career, 1) << recipe.key();
      // With the career aligned, the comparison below still covers level code, quality and slot.
      // Recipe 4030203 makes 1030203, which differs from it in career only.
      made.career = piece.career;
    }
    EXPECT_EQ(made, piece) << recipe.key();
  }
  EXPECT_THAT(careers, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(ShippedRow("equip_composite", 4030203).Int("itemdataID"), 1030203);
  EXPECT_EQ(ShippedRow("equip_composite", 4030201).Int("itemdataID"), 4030201);
}

TEST(Collection, EveryPieceHasItsPlaceInItsSet) {
  const Dataset& collection = Shipped("equip_collect");
  std::map<int, std::set<int>> slots_by_set;
  for (const Row& row : collection) {
    const EquipItemId piece = ReadEquipItemId(row.key()).value();
    // The set id is the item id without its two slot digits, so 4080203 belongs to set 40802.
    EXPECT_EQ(row.Int("collcetId"), piece.SetId()) << row.key();
    EXPECT_EQ(row.Int("number"), piece.slot) << row.key();
    slots_by_set[piece.SetId()].insert(piece.slot);
  }
  // Sets have ten pieces, but the last, those of level 27 quality 4 (level code 275), stop at
  // slot 8.
  for (const auto& [set, slots] : slots_by_set) {
    EXPECT_EQ(slots.size(), set % 10'000 == 2754 ? 8 : 10) << set;
  }
  const std::vector<Row> set = SetPieces(collection, 40802);
  ASSERT_EQ(set.size(), 10);
  EXPECT_EQ(set[2].key(), 4080203);
  EXPECT_THAT(SetPieces(collection, 10012), IsEmpty());
  EXPECT_THAT(PropList(ShippedRow("equip_collect", 1070402), "atttype"),
              ElementsAre(BattlePropValue{5, 1382.4}));
}

TEST(EqTwoItemId, AgreesWithTheFieldsOfEveryItem) {
  for (const Row& item : Shipped("Eq_Two")) {
    const EqTwoItemId parts{item.Int("EquipLevel"),    item.Int("quality"),
                            item.Int("Type"),          item.Int("Stars_Class"),
                            item.Int("Quality_Class"), item.Int("Curse_Class"),
                            item.key() % 100};
    // The id is the level divided by ten, then one digit each for quality, slot and the three
    // classes, then two last digits. So 155864443 reads as level 150, quality 5, slot 8, classes
    // 6, 4 and 4, and 43.
    EXPECT_EQ(ReadEqTwoItemId(item.key()), parts) << item.key();
    EXPECT_EQ(FormEqTwoItemId(parts), item.key());
  }
  // Each bound from both sides: equipment level, quality and slot.
  const std::map<int, bool> readable = {
      {92111111, true},    {92811111, true},   {90111111, true},   {95164443, true},
      {110111111, true},   {130111111, true},  {155864443, true},  {0, false},
      {-92111111, false},  {1130203, false},   {12111111, false},  {82111111, false},
      {100111111, false},  {120111111, false}, {160111111, false}, {96111111, false},
      {99111111, false},   {156164443, false}, {92011111, false},  {92911111, false},
      {1152111111, false},
  };
  for (const auto& [id, valid] : readable) {
    EXPECT_EQ(ReadEqTwoItemId(id).has_value(), valid) << id;
    if (valid) {
      EXPECT_EQ(FormEqTwoItemId(ReadEqTwoItemId(id).value()), id);
    }
  }
  // Level 95 must be refused before the division by ten, which would turn it into 9 and yield the
  // id of a level 90 item.
  EXPECT_EQ(FormEqTwoItemId({95, 2, 1, 1, 1, 1, 11}), std::nullopt);
  EXPECT_EQ(FormEqTwoItemId({100, 2, 1, 1, 1, 1, 11}), std::nullopt);
  EXPECT_EQ(FormEqTwoItemId({90, 6, 1, 1, 1, 1, 11}), std::nullopt);
  // The last part has two digits, so 100 would carry into the curse class.
  EXPECT_EQ(FormEqTwoItemId({90, 2, 1, 1, 1, 1, 100}), std::nullopt);
}

TEST(RandomEquipment, AnAffixClassNamedTwiceCarriesBothWeights) {
  const Row item = ShippedRow("Eq_Two", 135164443);
  Random random(1);
  std::map<int, int> by_class;
  std::set<int> drawn;
  for (int i = 0; i < 2500; ++i) {
    const Row affix = DrawAffix(Shipped("Eq_Affix"), Shipped("Eq_Affix_all"), item, random).value();
    ++by_class[affix.Int("Class_Id")];
    drawn.insert(affix.key());
  }
  // Of 2500 draws, 800 is a share of 32 percent and 400 one of 16 percent. The tolerances are more
  // than three standard deviations wide.
  EXPECT_NEAR(by_class[108], 800, 80);
  EXPECT_NEAR(by_class[111], 400, 70);
  // Each class has eleven affixes, so this demands that every affix of the item's five distinct
  // classes came up at least once.
  EXPECT_EQ(drawn.size(), 5 * 11);
  EXPECT_THAT(AffixesOfClass(Shipped("Eq_Affix"), Shipped("Eq_Affix_all"), 116), IsEmpty());
}

TEST(RandomEquipment, MostSkillDrawsGiveNoSkill) {
  const Dataset& skills = Shipped("Eq_Skill");
  Random random(1);
  std::map<std::optional<int>, int> drawn;
  for (int i = 0; i < 2000; ++i) {
    ASSERT_FALSE(DrawSkill(skills, ShippedRow("Eq_Two", 92111111), random));
    // A draw without a skill is counted too, under the empty optional, which is why two map
    // entries are expected below. Skill 4 should take about a tenth of the draws.
    ++drawn[KeyOf(DrawSkill(skills, ShippedRow("Eq_Two", 94243322), random))];
  }
  EXPECT_EQ(drawn.size(), 2);
  EXPECT_NEAR(drawn[4], 200, 50);
}

TEST(RandomEquipment, AdditionalAttributesStayInTheRangesOfTheItemsClass) {
  const Dataset& additionals = Shipped("Eq_Additional");
  const Row item = ShippedRow("Eq_Two", 155164443);
  std::map<std::string_view, AdditionalRange> ranges;
  for (const Row& row : AdditionalsFor(additionals, item)) {
    const AdditionalRange range = RangeOfAdditional(row);
    ranges[range.attribute] = range;
  }
  EXPECT_EQ(ranges.size(), 11);
  EXPECT_EQ(ranges["Atk_Mag"], (AdditionalRange{"Atk_Mag", 1474, 14742}));

  Random random(1);
  for (int i = 0; i < 200; ++i) {
    const auto [attribute, amount] = DrawAdditional(additionals, item, random).value();
    // at() throws if the drawn attribute is not among the item's ranges, where operator[] would
    // add an empty range and hide the cause.
    EXPECT_GE(amount, ranges.at(attribute).min);
    EXPECT_LE(amount, ranges.at(attribute).max);
  }
}

TEST(RandomEquipment, AnAdditionalRowNeedsExactlyOneRange) {
  // Builds one row with eleven attribute columns, nine of them fixed at {0}, which stands for no
  // range. The caller fills the other two, so each case below decides how many ranges the row has.
  const auto error = [](const std::string& ranges) {
    const Dataset rows = test::DatasetOf("{{" + ranges + R"(, Atk_Mag = {0}, Def_Phy = {0},
        Def_Mag = {0}, Critical = {0}, Critical_Atkdown = {0}, Hitrate = {0}, Dodge = {0},
        Critical_down = {0}, Break_down = {0}}})");
    return ErrorOf([&] { RangeOfAdditional(rows.Find(1).value()); });
  };
  EXPECT_THAT(error("Hp = {0}, Atk_Phy = {0}"), HasSubstr("no range"));
  EXPECT_THAT(error("Hp = {1, 2}, Atk_Phy = {3, 4}"), HasSubstr("only one range"));
  // A single number other than 0 is not taken as an absent range but refused as malformed.
  EXPECT_THAT(error("Hp = {5}, Atk_Phy = {0}"), HasSubstr("expected {min, max}"));
}

TEST(RandomEquipment, CurseBandsOverlapAtLevel109) {
  const Dataset& curses = Shipped("Eq_Curse_V");
  EXPECT_THAT(KeysOf(CursesFor(curses, 2, 108)), ElementsAre(9, 13));
  // Level 109 ends one pair of bands and begins the next, so all four rows are open to it.
  EXPECT_THAT(KeysOf(CursesFor(curses, 2, 109)), ElementsAre(9, 10, 13, 14));
  EXPECT_THAT(KeysOf(CursesFor(curses, 2, 110)), ElementsAre(10, 14));

  Random random(1);
  EXPECT_EQ(DrawCurse(curses, 7, 150, random), (BattlePropValue{31, 2000}));
  EXPECT_EQ(DrawCurse(curses, 6, 150, random), std::nullopt);
}

TEST(EquipmentUpgrades, TracksCoverEverySlotAndLevel) {
  for (const char* name : {"Eq_Refine", "Eq_Reinforce", "Eq_Strengthen"}) {
    const Dataset& track = Shipped(name);
    for (int slot = 1; slot <= 8; ++slot) {
      int gain = 0;
      for (int level = 1; level <= 200; ++level) {
        const Row row = TrackLevel(track, slot, level).value();
        // Values must rise strictly, and from above 0 at level 1, since gain starts at 0 for each
        // slot. ASSERT ends the test at the first bad row instead of reporting each one that
        // follows.
        ASSERT_TRUE(row.Int("Type") == slot && row.Int("Level") == level && row.Int("Value") > gain)
            << name << " " << row.key();
        gain = row.Int("Value");
      }
    }
    EXPECT_FALSE(TrackLevel(track, 1, 201));
    // Keys are slot * 1000 + level, so slot 1 with level 1001 would form 2001, the key of slot 2
    // at level 1. The level has to be checked before the key is built.
    EXPECT_FALSE(TrackLevel(track, 1, 1001));
  }
}

TEST(EquipmentUpgrades, GradesStartAtZeroAndTiersAtOne) {
  EXPECT_EQ(AddedProperty(Shipped("equip_addprop"), 3, 0).value().Number("Min"), 0.004);
  EXPECT_EQ(AddedProperty(Shipped("equip_addprop"), 6, 28).value().Number("Min"), 0.06);
  // Six types with 29 grades each make the 174 rows, so grade 28 is the last.
  EXPECT_FALSE(AddedProperty(Shipped("equip_addprop"), 1, 29));
  EXPECT_EQ(SuitSkillTier(Shipped("Eq_Clothes"), 2, 4).value().Int("Skill"), 7104);
  EXPECT_FALSE(SuitSkillTier(Shipped("Eq_Clothes"), 2, 0));
}

}  // namespace
}  // namespace orvik::game::growth
