/*
 * Checks raffles, card flips and wheel spins against the shipped datasets. Lookups are probed on
 * both sides of a boundary, while draws are repeated thousands of times so that their tallies can
 * be compared with the expected shares. Each sampling test passes one Random through all its
 * draws, so an added or reordered draw changes what the later ones see.
 */
#include <climits>
#include <map>

#include "orvik/game/economy/card_and_wheel.h"
#include "orvik/game/economy/lottery.h"
#include "support/shipped.h"

namespace orvik::game::economy {
namespace {

using test::DatasetOf;
using test::KeysOf;
using test::Shipped;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

TEST(Lottery, TheSecondPoolHasNoLastDraw) {
  const Dataset& pools = Shipped("Raffle_Pool");
  EXPECT_FALSE(LotteryPool(pools, 0));
  EXPECT_EQ(LotteryPool(pools, 9), 1);
  EXPECT_EQ(LotteryPool(pools, 10), 2);
  EXPECT_EQ(LotteryPool(pools, INT_MAX), 2);
}

TEST(Lottery, GroupIsThatOfTheLatestPeriodBegun) {
  EXPECT_FALSE(LotteryGroup(Shipped("Raffle_time"), 0));
  EXPECT_EQ(LotteryGroup(Shipped("Raffle_time"), 1), 3);
  EXPECT_EQ(LotteryGroup(Shipped("Raffle_time"), 1000), 3);
  // The shipped periods all name one group.
  const Dataset periods = DatasetOf("{[1] = {group = 2}, [31] = {group = 1}}");
  // At 30 the period that began at 1 still holds, as the next begins only at 31. The two rows need
  // different groups, or a wrong choice of period would go unnoticed.
  EXPECT_EQ(LotteryGroup(periods, 30), 2);
  EXPECT_EQ(LotteryGroup(periods, 31), 1);
}

TEST(Lottery, EveryGroupFillsBothPoolsAndHoldsItsHeadlinePrizes) {
  for (const int group : {1, 2, 3}) {
    SCOPED_TRACE(group);
    EXPECT_THAT(LotteryPrizes(Shipped("Raffle_Prize"), group, 1), SizeIs(10));
    std::vector<int> items;
    for (const Row& prize : LotteryPrizes(Shipped("Raffle_Prize"), group, 2)) {
      // Raffle_Prize spells this field item_ID and Raffle_Exhibition spells it item_id, so each
      // read must follow its own dataset.
      items.push_back(prize.Int("item_ID"));
    }
    const std::vector<Row> headlines = HeadlinePrizes(Shipped("Raffle_Exhibition"), group);
    EXPECT_THAT(headlines, SizeIs(3));
    for (const Row& headline : headlines) EXPECT_THAT(items, Contains(headline.Int("item_id")));
  }
}

TEST(Lottery, WeeklyTiersCountThatWeeksDraws) {
  const Dataset& tiers = Shipped("Raffle_week");
  EXPECT_THAT(LotteryWeekTiersReached(tiers, 1, 9), IsEmpty());
  EXPECT_THAT(KeysOf(LotteryWeekTiersReached(tiers, 2, 25)), ElementsAre(7, 8));
  EXPECT_THAT(LotteryWeekTiers(tiers, 5), IsEmpty());
}

TEST(CardFlip, WeighsTheCardsInPlayAndNeverGivesASpecialPrize) {
  const Rows cards = Shipped("turn_card");
  Random random(1);
  std::map<int, int> times;
  // subspan(9) leaves cards 10 to 15, of which only 10, 11 and 12 may turn up. Card 12 should take
  // a fifth of the flips, 800 of 4000. With subspan(12) just 13 to 15 remain, and the flip returns
  // no card.
  for (int i = 0; i < 4000; ++i) ++times[FlipCard(cards.subspan(9), random).value().key()];
  EXPECT_THAT(times, ElementsAre(Key(10), Key(11), Key(12)));
  EXPECT_NEAR(times[12], 800, 100);
  EXPECT_FALSE(FlipCard(cards.subspan(12), random));
}

TEST(SpinWheel, LandsOnASlotByItsChanceAndPaysThatSlot) {
  const Dataset& steps = Shipped("turnplate");
  Random random(1);
  std::map<int, int> times;
  for (int i = 0; i < 4000; ++i) {
    const Spin spin = SpinWheel(steps, 1, random).value();
    ASSERT_EQ(spin.payout, (MoneyAmount{3, spin.slot == 2 ? 98 : 88}));
    ++times[spin.slot];
  }
  EXPECT_THAT(times, ElementsAre(Key(1), Key(2), Key(3)));
  // Slot 2 is expected in 70% of the spins, 2800 of 4000.
  EXPECT_NEAR(times[2], 2800, 120);
  EXPECT_EQ(SpinWheel(steps, 8, random).value().cost, 6888);
  EXPECT_FALSE(SpinWheel(steps, 9, random));
}

}  // namespace
}  // namespace orvik::game::economy
