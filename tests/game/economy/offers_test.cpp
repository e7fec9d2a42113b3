/*
 * Checks what the game puts up for sale or gives for recharging: event tiers, flash and gold
 * sales, daily packs, cards, privileges, choice packages and fund gifts. Each test picks rows by a
 * day, level, amount or type and compares their keys, in order, with the shipped data. Small
 * datasets written in place stand in where the shipped ones never reach a branch.
 */
#include "orvik/game/economy/offers.h"

#include "orvik/game/economy/recharge.h"
#include "orvik/game/economy/sales.h"
#include "support/errors.h"
#include "support/shipped.h"

namespace orvik::game::economy {
namespace {

using test::DatasetOf;
using test::ErrorOf;
using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using test::ShippedRow;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Recharge, EventWeekFollowsTheScheduleAndEndsWithIt) {
  // Goes through the schedule first, which turns the day into a week type, and then picks that
  // type's tiers from the named dataset.
  const auto tiers = [](std::string_view name, int day) {
    return KeysOf(RechargeEventTiers(Shipped("Activities_charge_openday"), Shipped(name), day));
  };
  EXPECT_THAT(tiers("Activities_charge_rew_new", 7), ElementsAre(1, 2, 3));
  EXPECT_THAT(tiers("Activities_charge_rew_new", 8), ElementsAre(4, 5, 6));
  // The schedule covers 61 weeks, 427 days, with three tiers a week, so its last day must give the
  // last three of 183 rows. On day 428 the event is over, even though tiers are still stored.
  EXPECT_THAT(tiers("Activities_charge_rew_new", 427), ElementsAre(181, 182, 183));
  EXPECT_THAT(tiers("Activities_charge_rew_new", 428), IsEmpty());
  EXPECT_THAT(tiers("Activities_charge_rew", 15), IsEmpty());
}

TEST(Recharge, TierPaysOnlyOnItsRewardDays) {
  const Row tier = ShippedRow("Activities_charge_rew", 2);
  EXPECT_THAT(RechargeEventReward(tier, 4), ElementsAre(ItemCount{16200, 1}));
  for (const int day : {0, 5, 8}) EXPECT_THAT(RechargeEventReward(tier, day), IsEmpty()) << day;
}

TEST(Recharge, AnAmountQualifiesForEveryTierUpToIt) {
  const Dataset& totals = Shipped("recharge_reward");
  EXPECT_THAT(RechargeTiersReached(totals, 299), IsEmpty());
  EXPECT_THAT(KeysOf(RechargeTiersReached(totals, 1880)), ElementsAre(1, 2, 3));

  EXPECT_THAT(KeysOf(DayRechargeTiers(Shipped("day_one"), 2, 1)), ElementsAre(8));
  // Narrowing to one day first gives a plain vector, which RechargeTiersReached takes as readily
  // as a whole dataset. It keeps row order, so row 18 stays last although any amount reaches it.
  const std::vector<Row> day = DayRechargeTiers(Shipped("day_recharge"), 1, 2);
  EXPECT_THAT(KeysOf(RechargeTiersReached(day, 300)), ElementsAre(10, 18));  // the last asks 0
}

TEST(Sales, ASharedBandEdgeOffersEachPackOnce) {
  const Dataset& packs = Shipped("Activities_fsale");
  EXPECT_THAT(KeysOf(FlashSalePacks(packs, 69)), ElementsAre(1, 2, 3));
  // Level 70 must give the later band's packs alone. If both neighbouring bands matched at their
  // edge, packs 1 to 3 would show up here too.
  EXPECT_THAT(KeysOf(FlashSalePacks(packs, 70)), ElementsAre(4, 5, 6));
  EXPECT_THAT(FlashSalePacks(packs, 201), IsEmpty());
}

TEST(Sales, GoldSaleSellsOnlyOnADayThatNamesAGroup) {
  const Dataset& packs = Shipped("Activities_fsaleGold");
  for (const int day : {1, 388, 389}) {
    EXPECT_THAT(GoldSalePacks(Shipped("Activities_fsaleGoldTime"), packs, day), IsEmpty()) << day;
  }
  // The shipped schedule gives all of its 388 days one shared row that leads to no packs, so a day
  // that does name a group has to be made up.
  const Dataset schedule = DatasetOf("{[5] = {reward_group = 2}}");
  EXPECT_THAT(KeysOf(GoldSalePacks(schedule, packs, 5)), ElementsAre(4, 5, 6));
}

TEST(Sales, PackShowsItsPrefabOrElseItsItem) {
  const Row pack = ShippedRow("Activities_fsaleGold", 3);
  // A model is either an item number or a prefab path. This pack has no prefab and falls back to
  // 2542, which is also the first item in its contents.
  EXPECT_EQ(ModelOfPack(pack), PackModel(2542));
  EXPECT_EQ(ModelOfPack(ShippedRow("Activities_fsale", 1)), PackModel("other/other_5"));
  EXPECT_THAT(PackContents(pack),
              ElementsAre(PackItem{{2542, 1, true}, true}, _, PackItem{{62001, 30, true}, false}));
}

TEST(Sales, DailyPacksGoByScheduleAndDay) {
  EXPECT_THAT(KeysOf(DailyPacks(Shipped("daybuy"), 2, 7)), ElementsAre(40, 41, 42));
  EXPECT_THAT(DailyPacks(Shipped("daybuy"), 1, 8), IsEmpty());
}

TEST(Offers, CardListsItsLinesInItsOwnOrderWithItsOwnValues) {
  const Row card = ShippedRow("month_card", 2);
  const std::vector<PrivilegeLine> lines = CardPrivileges(card, Shipped("month_card_project"));
  // This has to be an ASSERT, since the lines below index into the vector and must not run if it
  // is shorter.
  ASSERT_THAT(lines, SizeIs(7));
  EXPECT_EQ(lines[0].text, ShippedRow("month_card_project", 16).Text("dec"));
  EXPECT_EQ(lines[1].value, card.Int("nowgold"));
  EXPECT_EQ(lines[2].value, card.Int("daygold"));
  // Any dataset without row 16 would do in place of month_card_project; trade ends at 7. The
  // message must name the card's row and field as well as the dataset that lacks the key.
  EXPECT_EQ(ErrorOf([&] { CardPrivileges(card, Shipped("trade")); }),
            "month_card[2].dec: trade has no row 16");
}

TEST(Offers, PanelsAndPrivilegesMayBeMissing) {
  EXPECT_THAT(KeysOf(PanelOffers(Shipped("purchase_brand"), 2)), ElementsAre(3, 4, 5));
  EXPECT_THAT(PanelOffers(Shipped("purchase_brand"), 3), IsEmpty());
  EXPECT_EQ(KeyOf(VipPrivilege(Shipped("vip_power"), 1, 7)), 1007);
  EXPECT_FALSE(VipPrivilege(Shipped("vip_power"), 2, 7));
  EXPECT_EQ(KeyOf(VipPrivilege(Shipped("vip_power"), 4, 3)), 4003);
  EXPECT_EQ(KeyOf(VipPrivilege(Shipped("vip_power"), 4, 7)), 4007);
  EXPECT_FALSE(VipPrivilege(Shipped("vip_power"), 4, 8));
  // Level 1001 of type 1 works out to 1 * 1000 + 1001 = 2001, a key in the range of type 2. The
  // lookup must not return another type's privilege for it.
  EXPECT_FALSE(VipPrivilege(Shipped("vip_power"), 1, 1001));
}

TEST(Offers, EveryPrivilegeRowIsKeyedByTypeAndLevel) {
  // The lookups by type and level rest on this key rule; type 4 at level 7, for example, is row
  // 4007.
  for (const Row& row : Shipped("vip_power")) {
    EXPECT_EQ(row.key(), row.Int("type") * 1000 + row.Int("level")) << row.key();
    EXPECT_EQ(row.Int("param1"), row.Int("level")) << row.key();
  }
}

TEST(Offers, PackageGathersOptionsThatAreNotNeighbours) {
  EXPECT_THAT(PackageOptions(Shipped("choice_package"), 62302),
              ElementsAre(BoundItemCount{16202, 1, true}, BoundItemCount{161, 25, true},
                          BoundItemCount{162, 25, true}));
  EXPECT_THAT(PackageOptions(Shipped("choice_package"), 62003), IsEmpty());
}

TEST(Offers, FundGiftsNeedBothTheCountAndTheLevel) {
  const Dataset& gifts = Shipped("fund_welfare");
  // There is no row 5, so these five are all the gifts. A count of 119 loses 3, 4 and 6 although
  // the level is high enough, and level 29 leaves only gift 1 although the count is.
  EXPECT_THAT(KeysOf(FundGifts(gifts, 300, 70)), ElementsAre(1, 2, 3, 4, 6));
  EXPECT_THAT(KeysOf(FundGifts(gifts, 119, 70)), ElementsAre(1, 2));
  EXPECT_THAT(KeysOf(FundGifts(gifts, 300, 29)), ElementsAre(1));
}

}  // namespace
}  // namespace orvik::game::economy
