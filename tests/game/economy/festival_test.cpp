/*
 * Checks the festival features against the shipped datasets: help panels, gifts, lighting
 * calendars, watering drops, exchanges, boss rewards and the betting race. Most datasets hold rows
 * of several festivals side by side, so the lookups take a festival number first, and many tests
 * also ask for a festival or day without rows and expect an empty result. Limits are probed at the
 * last accepted value and the first refused one, with INT_MAX where a sum or an open-ended band
 * could go wrong.
 */
#include "orvik/game/economy/festival.h"

#include <climits>

#include "orvik/game/economy/exchange.h"
#include "orvik/game/economy/festival_contests.h"
#include "orvik/game/economy/lighting.h"
#include "orvik/game/economy/watering.h"
#include "support/shipped.h"

namespace orvik::game::economy {
namespace {

using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using test::ShippedRegion;
using test::ShippedRow;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Key;
using testing::Le;
using testing::Optional;
using testing::SizeIs;
using testing::StartsWith;

TEST(Festival, PanelNamesDatasetsOrATextOrNothing) {
  const auto source = [](int key) {
    return PanelSource(ShippedRegion(), ShippedRow("Festival_help", key));
  };
  const auto help = [](int key) {
    return PanelHelp(ShippedRegion(), ShippedRow("Festival_help", key));
  };
  // The datasets are compared by address, so the region must hand out the same objects as Shipped
  // does. A panel yields datasets with an empty text (1006), a text with no datasets (1008), or,
  // as the help of 1003 does, neither.
  EXPECT_THAT(source(1006), FieldsAre("", ElementsAre(&Shipped("Festival_watering"),
                                                      &Shipped("Festival_watering_glob"))));
  EXPECT_THAT(source(1008), FieldsAre(StartsWith("@"), IsEmpty()));
  EXPECT_THAT(help(1001), FieldsAre("", ElementsAre(&Shipped("Festival_name"))));
  EXPECT_THAT(help(1003), FieldsAre("", IsEmpty()));
}

TEST(Festival, GiftsAndPacksBelongToOneKind) {
  EXPECT_THAT(FestivalLoginGift(Shipped("Festival_Land"), 6),
              ElementsAre(ItemCount{39, 180000}, ItemCount{921, 188}));
  EXPECT_THAT(FestivalLoginGift(Shipped("Festival_Land"), 3), IsEmpty());

  const Dataset& run = Shipped("Festival_continuity");
  EXPECT_THAT(ConsecutiveDayGift(run, 2, 8), Contains(ItemCount{21512, 1}));
  // Day 9 of festival 1 must come back empty rather than run on into the rows of festival 2, which
  // stand in the same dataset.
  EXPECT_THAT(ConsecutiveDayGift(run, 1, 9), IsEmpty());

  const Dataset& packs = Shipped("Festival_freebuy");
  EXPECT_EQ(FestivalPackPrice(FestivalPacks(packs, 1).at(0)), (MoneyAmount{3, 0}));
  EXPECT_THAT(FestivalPacks(packs, 2), IsEmpty());
}

TEST(Lighting, CumulativeRewardsAreNotDaysAndCannotBeBought) {
  const Dataset& calendar = Shipped("Festival_Lighting");
  // The 11 rows mix single days such as 6108 with cumulative rewards such as 6203. LightingDay
  // must see only the former and LightingMilestonesReached only the latter.
  EXPECT_THAT(LightingCalendar(calendar, 6), SizeIs(11));
  EXPECT_EQ(KeyOf(LightingDay(calendar, 6, 8)), 6108);
  EXPECT_FALSE(LightingDay(calendar, 6, 0));
  EXPECT_FALSE(LightingDay(calendar, 1, 1));
  EXPECT_THAT(LightingMilestonesReached(calendar, 6, 2), IsEmpty());
  EXPECT_THAT(KeysOf(LightingMilestonesReached(calendar, 6, 5)), ElementsAre(6203, 6205));

  const Row milestone = ShippedRow("Festival_Lighting", 6203);
  EXPECT_THAT(LightingReward(milestone), ElementsAre(ItemCount{21527, 1}));
  EXPECT_FALSE(LateLightingPrice(milestone));
}

TEST(Lighting, SpringFinalRewardIsNotANinthDay) {
  const Dataset& calendar = Shipped("SpringFestival_Lighting");
  EXPECT_FALSE(SpringLightingDay(calendar, 0));
  // Row 9 does exist in this dataset, but it holds the final reward, so a plain lookup by key
  // would wrongly accept it as a day.
  EXPECT_FALSE(SpringLightingDay(calendar, 9));
  const Row last_day = SpringLightingDay(calendar, 8).value();
  EXPECT_EQ(last_day.key(), 8);
  EXPECT_EQ(LateLightingPrice(last_day), (MoneyAmount{2, 50}));
}

TEST(Watering, CommonDropsAreDrawnByWeightWithinTheKind) {
  const Dataset& drops = Shipped("Festival_watering");
  Random random(1);
  std::map<int, int> times;
  for (int i = 0; i < 5000; ++i) ++times[DrawCommonDrop(drops, 6, random).value().key()];
  // Limited drops belong to the same festival but must not be drawn here, so each key has to stay
  // within 6201 to 6216.
  EXPECT_THAT(times, Each(Key(AllOf(Ge(6201), Le(6216)))));
  EXPECT_NEAR(times[6213], 706, 90);
  // The tolerance is wide for so rare a drop, yet it still demands that 6207 turn up: between 9
  // and 49 times in 5000 draws.
  EXPECT_NEAR(times[6207], 29, 20);
  EXPECT_FALSE(DrawCommonDrop(drops, 1, random));
  EXPECT_THAT(WateringDrops(drops, 6, DropClass::kLimited), SizeIs(5));
}

TEST(Watering, ActionsAndMilestonesGoByCount) {
  EXPECT_EQ(KeyOf(WateringAction(Shipped("Festival_watering_glob"), 6, 10)), 6010);
  EXPECT_FALSE(WateringAction(Shipped("Festival_watering_glob"), 6, 2));
  const Dataset& rewards = Shipped("Festival_watering_total");
  // The last digits of a key are not the count it asks for: 25 waterings reach 605 and 610, but
  // not 625.
  EXPECT_THAT(KeysOf(WateringMilestonesReached(rewards, 6, 25)), ElementsAre(605, 610));
  EXPECT_THAT(WateringMilestonesReached(rewards, 2, 250), IsEmpty());
}

TEST(Exchange, ABatchMultipliesEverything) {
  // Three batches triple each amount: one of item 493 becomes 3, one of item 300 becomes 3, and 4
  // credit becomes 12. The number of different ingredients stays at 4.
  EXPECT_THAT(QuoteExchange(ShippedRow("SpringFestival_exchange", 5), 3, 0),
              Optional(FieldsAre(AllOf(SizeIs(4), Contains(BoundItemCount{493, 3, false})),
                                 ItemCount{300, 3}, 12)));
}

TEST(Exchange, RefusesWhatPassesTheLimitOrMayNotBeBatched) {
  // Recipe 2001 stops at 999 in all, so 990 made plus 9 passes and plus 10 does not. INT_MAX with
  // 1 already made would overflow a plain int sum, and zero times is refused as well. Recipe 2005
  // stops at 50, and two at once are refused even with none made, because it may not be batched.
  const struct {
    int recipe, times, made;
    bool allowed;
  } cases[] = {
      {2001, 9, 990, true}, {2001, 10, 990, false}, {2001, INT_MAX, 1, false}, {2001, 0, 0, false},
      {2005, 1, 49, true},  {2005, 1, 50, false},   {2005, 2, 0, false},
  };
  for (const auto& [recipe, times, made, allowed] : cases) {
    EXPECT_EQ(QuoteExchange(ShippedRow("Festival_exchange", recipe), times, made).has_value(),
              allowed)
        << recipe << " x" << times << " after " << made;
  }
}

TEST(Exchange, RecipesAndCreditStepsBelongToOneFestival) {
  EXPECT_THAT(FestivalRecipes(Shipped("Festival_exchange"), 6), SizeIs(13));
  EXPECT_THAT(KeysOf(CreditStepsReached(Shipped("Festival_exchangeall"), 6, 1888)),
              ElementsAre(6001, 6002));
  EXPECT_THAT(KeysOf(SpringCreditStepsReached(Shipped("SpringFestival_exchangeall"), 1887)),
              ElementsAre(1));
}

TEST(FestivalBoss, TheLastBandPaysEveryLaterPlace) {
  const Dataset& bosses = Shipped("Festival_killboss");
  EXPECT_THAT(BossDamageReward(bosses, 2, 10), ElementsAre(ItemCount{929, 388}));
  // Place 10 still gets 388 and place 11 drops to 188. INT_MAX shows that this last band has no
  // upper end, while place 0 lies before the first band.
  for (const int place : {11, INT_MAX}) {
    EXPECT_THAT(BossDamageReward(bosses, 2, place), ElementsAre(ItemCount{929, 188})) << place;
  }
  EXPECT_THAT(BossDamageReward(bosses, 2, 0), IsEmpty());
  EXPECT_THAT(BossDamageReward(bosses, 6, 1), IsEmpty());
}

TEST(BettingRace, EachWindowHasItsOwnFinish) {
  EXPECT_FALSE(RaceRunner(Shipped("Festival_GambleRun"), 2, 5));
  const Row runner = RaceRunner(Shipped("Festival_GambleRun"), 2, 1).value();
  // The start of a window counts and its end does not: 660 takes bets for the window up to 900,
  // but 900 itself does not. Each finish comes ten after the close, 910 and 1330.
  EXPECT_EQ(RaceTakingBets(runner, 660), (Race{{660, 900}, 910}));
  EXPECT_FALSE(RaceTakingBets(runner, 900));
  EXPECT_EQ(RaceTakingBets(runner, 1319), (Race{{1080, 1320}, 1330}));
  EXPECT_THAT(RacePlaceEntry(runner, 2), Optional(ElementsAre(2, 93002, 3, 4)));
  EXPECT_FALSE(RacePlaceEntry(runner, 5));
}

}  // namespace
}  // namespace orvik::game::economy
