/*
 * Checks currencies, shops, the trade house and the auction against the shipped datasets. Shop
 * tests start from a row of shop_list, which leads to the shop's goods through the region and also
 * settles its refreshes and resets. Auction tests go from choosing items by activity, list and
 * world level to drawing them by chance and pricing the bids. One test walks every auction row,
 * because the bid prices rest on fixed ratios between its fields.
 */
#include "orvik/game/economy/shops.h"

#include <climits>

#include "orvik/game/economy/auction.h"
#include "orvik/game/economy/currencies.h"
#include "support/shipped.h"

namespace orvik::game::economy {
namespace {

using test::KeysOf;
using test::Shipped;
using test::ShippedRegion;
using test::ShippedRow;
using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;

// These are row keys in shop_list, not display positions: the arena shop, 3, is shown first.
constexpr int kCarryShop = 1;
constexpr int kGuildShop = 2;
constexpr int kArenaShop = 3;
constexpr int kCampShop = 4;
constexpr int kFriendshipShop = 5;

Row Shop(int id) { return ShippedRow("shop_list", id); }

TEST(Currencies, HiddenOnesStayOutOfTheList) {
  EXPECT_THAT(KeysOf(ShownCurrencies(Shipped("money"))), ElementsAre(1, 2, 3, 4, 5, 6, 9, 11, 12));
  EXPECT_THAT(KeysOf(CurrenciesOfGroup(Shipped("money"), 1)), ElementsAre(21, 22, 23));
}

TEST(Shops, ShopsAndGoodsComeInDisplayOrderWithTiesInRowOrder) {
  EXPECT_THAT(KeysOf(ShopsInOrder(Shipped("shop_list"))), ElementsAre(3, 4, 2, 1, 5, 6));
  const std::vector<Row> goods = ShopGoods(ShippedRegion(), Shop(kCampShop));
  // Row order settles ties, so the sort has to be stable. Rows 18, 19 and 3 stand away from their
  // neighbours because their display order differs from their place in the dataset.
  EXPECT_THAT(KeysOf(goods),
              ElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 18, 12, 19, 3, 13, 14, 15, 16, 17));
  EXPECT_EQ(GoodsPrice(Shop(kCampShop), goods.at(0)), (MoneyAmount{5, 3000}));
}

TEST(Shops, AShopWhoseGoodsAreNotShippedSellsNothing) {
  // The shop rows exist but the datasets they name do not. ShopGoods must answer with an empty
  // list here instead of throwing.
  EXPECT_THAT(ShopGoods(ShippedRegion(), Shop(kCarryShop)), IsEmpty());
  EXPECT_THAT(ShopGoods(ShippedRegion(), Shop(kArenaShop)), IsEmpty());
  EXPECT_THAT(ShopGoods(ShippedRegion(), Shop(kGuildShop)), SizeIs(18));
}

TEST(Shops, GoodsNeedTheLevelAndAStandingOfTheirOwnKind) {
  const auto on_offer = [](int shop, int level, const Standings& standings) {
    return KeysOf(GoodsOnOffer(ShopGoods(ShippedRegion(), Shop(shop)), level, standings));
  };
  // A standing of 99 in kind 1 does not help with goods that ask for kind 2, where 9 is one short
  // of the 10 used below. Goods 1 to 3 need no such standing.
  EXPECT_THAT(on_offer(kGuildShop, 49, {{1, 99}, {2, 9}}), ElementsAre(1, 2, 3));
  EXPECT_THAT(on_offer(kGuildShop, 50, {{2, 10}}), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  // With no standings at all the friendship shop still offers eight of its nine goods, so a
  // missing kind only holds back the goods that ask for it.
  EXPECT_THAT(on_offer(kFriendshipShop, 1, {}), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(Shops, RefreshPriceRisesToItsCap) {
  // Each refresh costs 10 more than the one before, up to 100. INT_MAX times 10 would overflow an
  // int, so the cap has to hold without relying on that product.
  for (const auto& [nth, price] :
       {std::pair{1, 10}, {9, 90}, {10, 100}, {11, 100}, {INT_MAX, 100}}) {
    EXPECT_EQ(RefreshPrice(Shop(kCarryShop), nth), (MoneyAmount{3, price})) << nth;
  }
  // Refreshes count from 1, so number 0 has no price. The guild shop has none for any number, as
  // it cannot be refreshed.
  EXPECT_FALSE(RefreshPrice(Shop(kCarryShop), 0));
  EXPECT_FALSE(RefreshPrice(Shop(kGuildShop), 1));
  EXPECT_EQ(RefreshItem(Shop(kCarryShop)), (ItemCount{80, 1}));
  EXPECT_FALSE(RefreshItem(Shop(kGuildShop)));
}

TEST(Shops, ResetAtTheEndOfTheDayFallsOnMidnight) {
  // Minutes 0 and 1440 are the same midnight, so a reset stored as the end of the day must match
  // both.
  EXPECT_TRUE(ShopResetsAt(Shop(kGuildShop), 0));
  EXPECT_TRUE(ShopResetsAt(Shop(kGuildShop), 1440));
  EXPECT_TRUE(ShopResetsAt(Shop(kCarryShop), 1081));
  EXPECT_FALSE(ShopResetsAt(Shop(kCarryShop), 720));
}

TEST(Shops, CarryRateNeverComesFromAnotherGroup) {
  EXPECT_EQ(CarryShopRate(Shipped("shop_carry_weight"), 3, 3), 80);
  // Group 1 has no entry 101. The answer must be empty, not a rate found by running on into the
  // rows of a later group.
  EXPECT_FALSE(CarryShopRate(Shipped("shop_carry_weight"), 1, 101));
}

TEST(TradeHouse, EveryKindIsInTheFirstTabAndOneOther) {
  for (int kind = 0; kind <= 18; ++kind) {
    EXPECT_THAT(KeysOf(TradeTabsListing(Shipped("trade"), kind)), ElementsAre(1, _)) << kind;
  }
  EXPECT_THAT(KeysOf(TradeTabsListing(Shipped("trade"), 18)), ElementsAre(1, 4));
}

TEST(Auction, ItemsDropOutAsTheWorldLevelRises) {
  const Dataset& auction = Shipped("auction");
  EXPECT_THAT(AuctionItems(auction, 1, 1, 89), SizeIs(13));
  // Item 10109 is among those gone by level 99, and the list shrinks from 13 items to 11.
  EXPECT_THAT(KeysOf(AuctionItems(auction, 1, 1, 99)), AllOf(SizeIs(11), Not(Contains(10109))));
}

TEST(Auction, EveryActivityHasTwoListsAtEveryWorldLevel) {
  const Dataset& auction = Shipped("auction");
  for (const int daily_id : {1, 2, 55}) {
    for (const int list : {1, 2}) {
      // 999 is the last world level with items, and 1000 below finds none.
      for (const int world_level : {1, 149, 999}) {
        EXPECT_THAT(AuctionItems(auction, daily_id, list, world_level), Not(IsEmpty()))
            << daily_id << " " << list << " " << world_level;
      }
    }
    EXPECT_THAT(AuctionItems(auction, daily_id, 3, 1), IsEmpty());
  }
  EXPECT_THAT(AuctionItems(auction, 56, 1, 1), IsEmpty());
  EXPECT_THAT(AuctionItems(auction, 1, 1, 1000), IsEmpty());
}

TEST(Auction, EveryItemKeepsTheKeyAndThePriceRules) {
  for (const Row& item : Shipped("auction")) {
    const int start = item.Int("baseGold");
    // The key packs three numbers: activity 1, list 1, index 9 gives 1 * 10000 + 1 * 100 + 9 =
    // 10109.
    EXPECT_EQ(item.key(), item.Int("dailyId") * 10000 + item.Int("type") * 100 + item.Int("index"));
    // Multiplying both sides keeps the comparison in whole numbers: the server-wide price is 6/5
    // of the guild price, so 20 becomes 24.
    EXPECT_EQ(item.Int("allBaseGold") * 5, start * 6) << item.key();
    EXPECT_EQ(item.Int("allMaxGold") * 5, item.Int("maxGold") * 6) << item.key();
    EXPECT_EQ(item.Int("guildAdd") * 20, start) << item.key();
    // A step is a twentieth of the phase's starting price, rounded up here: (24 + 19) / 20 = 2.
    // The guild step above must divide evenly instead.
    EXPECT_EQ(item.Int("allAdd"), (item.Int("allBaseGold") + 19) / 20) << item.key();
    EXPECT_EQ(item.Int("loseAuctionGold"), start) << item.key();
    EXPECT_THAT(item.Int("random"), AllOf(Ge(1), Le(10000))) << item.key();
  }
}

TEST(Auction, EachItemIsPutUpByItsOwnChance) {
  Random random(1);
  std::map<int, int> times;
  for (int round = 0; round < 2000; ++round) {
    // Each item is drawn on its own, so one round can put up several or none. Item 10109 must
    // appear in all 2000 rounds and 10101 in about a tenth of them.
    for (const Row& item : DrawAuctionItems(AuctionItems(Shipped("auction"), 1, 1, 1), random)) {
      ++times[item.key()];
    }
  }
  EXPECT_EQ(times[10109], 2000);
  EXPECT_NEAR(times[10101], 200, 50);
}

TEST(Auction, BidsRiseByThePhasesStepToItsHighestPrice) {
  const Row item = ShippedRow("auction", 10109);
  EXPECT_FALSE(BidPrice(item, AuctionPhase::kGuild, 0));
  // The first bid is the starting price, and each later one adds a step: 20 + 1 = 21 in the guild
  // phase, 24 + 2 = 26 server-wide. Bid 200 would come to 20 + 199 = 219 but stops at the highest
  // price, 120. The server-wide cap is 6/5 of that, 144, and must hold even for INT_MAX, where the
  // plain sum would overflow an int.
  EXPECT_EQ(BidPrice(item, AuctionPhase::kGuild, 2), 21);
  EXPECT_EQ(BidPrice(item, AuctionPhase::kGuild, 200), 120);
  EXPECT_EQ(BidPrice(item, AuctionPhase::kAllServer, 2), 26);
  EXPECT_EQ(BidPrice(item, AuctionPhase::kAllServer, INT_MAX), 144);
}

}  // namespace
}  // namespace orvik::game::economy
