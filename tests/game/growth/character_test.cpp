/*
 * Runs the growth lookups over the shipped tables and compares the answers with fixed keys and
 * numbers. The tests probe the ends of the accepted ranges, where an argument just outside must
 * give an empty optional and not a neighbouring row. KeyOf and KeysOf reduce rows to their keys
 * for comparison, and ErrorOf captures the message of a lookup that throws.
 */
#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "orvik/game/growth/acupoints.h"
#include "orvik/game/growth/adornments.h"
#include "orvik/game/growth/attributes.h"
#include "orvik/game/growth/experience.h"
#include "orvik/game/growth/pets.h"
#include "orvik/game/growth/potions.h"
#include "orvik/game/growth/runes.h"
#include "support/errors.h"
#include "support/shipped.h"

namespace orvik::game::growth {
namespace {

using test::ErrorOf;
using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An argument and the answer to it.
using Cases = std::vector<std::pair<int, std::optional<int>>>;

TEST(Attributes, DisplayOrderIsTheCataloguesNotTheCodes) {
  using Props = std::vector<BattlePropValue>;
  // battleprop has rows 1 to 50, so codes 0 and 51 drop out. The other five come back in catalogue
  // order, with 16 before 15 and 49 between 38 and 39, which sorting by code would not give.
  const Props props = {{49, 1}, {15, 0.5}, {0, 0}, {39, 2}, {16, 3}, {38, 4}, {51, 5}};
  EXPECT_EQ(InDisplayOrder(Shipped("battleprop"), props),
            (Props{{16, 3}, {15, 0.5}, {38, 4}, {49, 1}, {39, 2}}));
}

TEST(Attributes, AdviceKeepsTheOrderOfItsList) {
  // Row 1 holds level 20, so level 204 reads row 185, while 19 and 205 have no row and give an
  // empty result.
  const Dataset& levels = Shipped("ImprovePower");
  const Dataset& entries = Shipped("ImprovePowerID");
  const PowerAdvice advice = AdviceForLevel(levels, entries, 20).value();
  EXPECT_EQ(std::tuple(advice.low, advice.recommended, advice.high), std::tuple(2717, 6794, 13588));
  EXPECT_THAT(KeysOf(advice.entries), ElementsAre(1010, 2001, 15001, 3001));
  EXPECT_EQ(KeyOf(AdviceEntry(entries, 15, 1)), 15001);
  EXPECT_FALSE(AdviceForLevel(levels, entries, 19));
  // The last level of the table, the highest that a player reaches.
  const PowerAdvice top = AdviceForLevel(levels, entries, 204).value();
  EXPECT_EQ(std::tuple(top.low, top.recommended, top.high), std::tuple(289488, 723721, 1447442));
  EXPECT_THAT(KeysOf(top.entries), ElementsAre(1190, 2185, 15185, 3185, 12185, 17185, 19185));
  EXPECT_FALSE(AdviceForLevel(levels, entries, 205));
  // A level without a row is an ordinary miss, but a level row that names an absent entry throws.
  // The flag table has keys 1 to 5, so the first entry of level 20, 1010, already fails.
  EXPECT_THAT(ErrorOf([&] { AdviceForLevel(levels, Shipped("flag"), 20); }),
              HasSubstr("flag has no row 1010"));
}

TEST(Experience, AWorldLevelHoldsFromItsOpeningDay) {
  // A level holds until the next opening: day 1 still gives 69, and day 9999 keeps the last level.
  // Before day 0 there is none.
  for (const auto& [day, level] :
       Cases{{-1, {}}, {0, 69}, {1, 69}, {2, 79}, {185, 144}, {186, 149}, {9999, 149}}) {
    EXPECT_EQ(WorldLevelOn(Shipped("world_lv"), day), level) << day;
  }
}

TEST(Experience, BandsIncludeBothEnds) {
  const Dataset& bands = Shipped("exp_group");
  // Levels 119 and 120 lie on either side of a border between bands, so an end treated as
  // exclusive would lose one of them.
  for (const auto& [level, amount] :
       Cases{{0, {}}, {1, 1500}, {119, 6000}, {120, 6400}, {194, 12000}, {195, {}}}) {
    EXPECT_EQ(GroupExperience(bands, 1, level), amount) << level;
  }
  for (const auto& [level, amount] : Cases{{0, {}}, {1, 3000}, {194, 24000}, {195, {}}}) {
    EXPECT_EQ(GroupExperience(bands, 2, level), amount) << level;
  }
  EXPECT_EQ(GroupExperience(bands, 0, 50), std::nullopt);
  EXPECT_EQ(GroupExperience(bands, 3, 50), std::nullopt);
  EXPECT_EQ(ExperienceBand(bands, 1, 2).value().Int("lv_min"), 20);
}

TEST(Potions, GoByPositionNotByKey) {
  const Dataset& potions = Shipped("drug_plus");
  // The keys run downwards here, so returning the tab in key order would fail.
  EXPECT_THAT(KeysOf(PotionsOfTab(potions, 1)),
              ElementsAre(814110, 813120, 812130, 811140, 810150));
  EXPECT_EQ(KeyOf(Potion(potions, 871, 2, 10)), 871300);
  EXPECT_FALSE(Potion(potions, 871, 3, 0));
}

TEST(Acupoints, EveryPointIsFoundAndHasBonusesUpToItsTopLevel) {
  const Dataset& points = Shipped("acupointUp");
  const Dataset& bonuses = Shipped("acupoint_prop");
  for (const Row& acupoint : Shipped("acupoint")) {
    SCOPED_TRACE(acupoint.key());
    const int count = acupoint.Int("haveNum");
    for (int point = 1; point <= count; ++point) {
      const int top = AcupointPoint(points, acupoint.key(), point).value().Int("level");
      EXPECT_EQ(AcupointBonus(bonuses, acupoint.key(), top).value().Text("desc"),
                acupoint.Text("desc"));
      // Bonuses stand only at certain levels, and the lookup matches the level exactly: one below
      // a point's top level finds nothing, and does not fall back to a lower bonus.
      EXPECT_FALSE(AcupointBonus(bonuses, acupoint.key(), top - 1));
      EXPECT_FALSE(AcupointBonus(bonuses, acupoint.key(), top + 5));
    }
    EXPECT_FALSE(AcupointPoint(points, acupoint.key(), count + 1));
  }
  EXPECT_EQ(KeyOf(AcupointPoint(points, 1, 1)), 101001);
  EXPECT_EQ(KeyOf(AcupointPoint(points, 1, 2)), 102050);
}

TEST(Flags, EveryFlagStartsAtLevelOne) {
  for (const Row& flag : Shipped("flag")) {
    EXPECT_EQ(FlagLevel(Shipped("flag_level"), flag.key(), 1).value().Int("flag_ID"), flag.key());
    // Keys run from 10001 to 50100, a hundred levels for each of five flags, so level 0 lies just
    // before a flag's first row.
    EXPECT_FALSE(FlagLevel(Shipped("flag_level"), flag.key(), 0));
  }
}

TEST(Pets, ArrayLevelsRunPastTheHundredsOfTheKey) {
  // Keys run from 101 to 250, so level 150 is row 250. The hundreds digit therefore changes along
  // the track and cannot be read as a separate number.
  EXPECT_EQ(PetArrayLevel(Shipped("pet_array_up"), 150).value().Int("conversion"), 6960);
  EXPECT_FALSE(PetArrayLevel(Shipped("pet_array_up"), 151));
  EXPECT_EQ(PetArrayStage(Shipped("pet_array"), 4, 3).value().Int("level"), 119);
  EXPECT_FALSE(PetArrayStage(Shipped("pet_array"), 4, 4));
}

TEST(Pets, TrainingSlotsConvertBothWays) {
  const Dataset& slots = Shipped("pet_practice");
  // Each value of the first part spans 66 numbers, so 67 opens the second and 11 * 66 = 726 is the
  // last. The third part has gaps: {1, 0, 1} is a slot but {1, 0, 2} is not.
  for (const auto& [number, slot] : std::map<int, TrainingSlot>{
           {1, {1, 0, 1}}, {20, {1, 1, 47}}, {67, {2, 0, 1}}, {726, {11, 5, 34}}}) {
    EXPECT_EQ(TrainingSlotAt(slots, number), slot) << number;
    EXPECT_EQ(TrainingSlotNumber(slots, slot), number);
  }
  EXPECT_FALSE(TrainingSlotAt(slots, 727));
  EXPECT_FALSE(TrainingSlotNumber(slots, {1, 6, 1}));
  EXPECT_FALSE(TrainingSlotNumber(slots, {1, 0, 2}));
}

TEST(QualityBands, ShareTheirEdges) {
  // An edge belongs to both of its bands: quality 2 ends row 1 and begins row 2, so a lookup that
  // stopped at the first match would fail.
  for (const auto& [quality, rows] :
       std::map<int, std::vector<int>>{{1, {1}}, {2, {1, 2}}, {5, {4, 5}}, {6, {}}}) {
    EXPECT_EQ(KeysOf(TrainingBands(Shipped("pet_practicerank"), quality)), rows);
    EXPECT_EQ(KeysOf(TotemBands(Shipped("totem_refin_pool"), quality)), rows);
  }
}

TEST(Runes, DrawsReachEveryAttributeOfThePoolAndBothEndsOfARange) {
  const Dataset& attributes = Shipped("rune_prop");
  Random random(1);
  std::map<int, std::vector<double>> drawn;
  // The fixed seed makes the draws repeat, and 3000 of them over 13 attributes leave about 230 for
  // each, enough to meet both ends of a range.
  for (int i = 0; i < 3000; ++i) {
    const BattlePropValue prop = DrawRuneAttribute(attributes, 41, random).value();
    drawn[prop.prop].push_back(prop.value);
  }
  // This count has to come before the lookups below, because operator[] on the map would add a
  // missing attribute as an empty list.
  EXPECT_EQ(drawn.size(), 13);
  EXPECT_EQ(RunePool(attributes, 41).at(5).key(), 41006);
  const Row row = RuneAttribute(attributes, 41, 6).value();
  // minmax needs a range that is not empty, so the test stops here if the attribute was never
  // drawn.
  ASSERT_THAT(drawn[row.Int("type")], testing::Not(IsEmpty()));
  const auto [least, most] = std::ranges::minmax(drawn[row.Int("type")]);
  EXPECT_EQ(least, row.Int("min"));
  EXPECT_EQ(most, row.Int("max"));
  EXPECT_EQ(DrawRuneAttribute(attributes, 40, random), std::nullopt);
  // A pool for each quality grade, 0 in pool 41 to 5 in pool 46.
  for (int pool = 41; pool <= 46; ++pool) {
    const std::vector<Row> rows = RunePool(attributes, pool);
    ASSERT_EQ(rows.size(), 13) << pool;
    EXPECT_EQ(rows.back().Int("quality"), pool - 41);
    EXPECT_TRUE(DrawRuneAttribute(attributes, pool, random)) << pool;
  }
  EXPECT_EQ(DrawRuneAttribute(attributes, 47, random), std::nullopt);
}

TEST(Runes, SkillsGoByStepAndPlace) {
  EXPECT_EQ(KeyOf(RuneSkill(Shipped("rune_skill_pool"), 2, 6)), 1261);
  // The 28 keys from 1001 to 1361 fit 1001 + step * 100 + place * 10. Step 0 with place 10 would
  // form 1101, the key of step 1 with place 0, so the place must be checked before the key is
  // built.
  EXPECT_FALSE(RuneSkill(Shipped("rune_skill_pool"), 0, 10));
}

TEST(Adornments, SoulTypesStartAtZeroAndGemSlotsAtOne) {
  EXPECT_EQ(KeyOf(SoulType(Shipped("soul_type"), 0)), 1);
  EXPECT_FALSE(SoulType(Shipped("soul_type"), 6));
  EXPECT_EQ(WingGemSlot(Shipped("wing_gem"), 3, 6).value().Int("wingstar_unlock"), 4);
  EXPECT_FALSE(WingGemSlot(Shipped("wing_gem"), 3, 0));
}

}  // namespace
}  // namespace orvik::game::growth
