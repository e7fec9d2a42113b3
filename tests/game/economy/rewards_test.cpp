/*
 * Checks rewards that fall due by points, rank, level, power, shares or days against the shipped
 * datasets. Point event lookups first choose a band by world level and then apply a threshold or
 * place within it. The others look up a day or place directly, or gather each milestone reached so
 * far. The cases sit on the edges, where an off-by-one would give a reward too early or past its
 * end.
 */
#include "orvik/game/economy/rewards.h"

#include "orvik/game/economy/point_event.h"
#include "support/shipped.h"

namespace orvik::game::economy {
namespace {

using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using test::ShippedRow;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(PointEvent, EveryWorldLevelHasExactlyOneBandOfEachDataset) {
  // The sizes catch both kinds of mistake in the bands: a gap would leave a level with no rows,
  // and an overlap would give it two bands' worth, such as 18 tasks instead of 9.
  for (int level = 1; level <= 199; ++level) {
    SCOPED_TRACE(level);
    EXPECT_THAT(PointLadder(Shipped("Activities_Bash_Reward"), level), SizeIs(5));
    EXPECT_THAT(PointTasks(Shipped("Activities_bash_active"), level), SizeIs(9));
    EXPECT_THAT(PrizeList(Shipped("Activities_Vantel"), level), SizeIs(10));
    EXPECT_THAT(BandGift(Shipped("Activities_bash"), level), SizeIs(4));
  }
  EXPECT_THAT(BandGift(Shipped("Activities_bash"), 210), IsEmpty());
}

TEST(PointEvent, TheTaskStoredLastIsShownFirst) {
  // Task 9 is stored last in the first band but leads the list, and the other eight keep their row
  // order.
  EXPECT_THAT(KeysOf(PointTasks(Shipped("Activities_bash_active"), 69)),
              ElementsAre(9, 1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(PointEvent, TiersAndGiftsFallDueAtTheirThresholds) {
  const Dataset& tiers = Shipped("Activities_Bash_Reward");
  EXPECT_THAT(PointRewards(tiers, 69, 29), IsEmpty());
  // The threshold itself counts: 29 points give nothing and 30 give the first reward.
  EXPECT_THAT(PointRewards(tiers, 69, 30), ElementsAre(BoundItemCount{929, 88, true}));
  EXPECT_THAT(PointRewards(tiers, 149, 240), SizeIs(5));

  const Dataset& gifts = Shipped("Activities_bash");
  // The first gift asks for no points, so it is due from the start.
  EXPECT_THAT(ThresholdGifts(gifts, 69, 0), ElementsAre(BoundItemCount{341, 1, true}));
  EXPECT_THAT(ThresholdGifts(gifts, 69, 1249), SizeIs(4));
}

TEST(PointEvent, OnlyThreePlacesHaveAGift) {
  const Dataset& gifts = Shipped("Activities_bash");
  EXPECT_THAT(PlaceGift(gifts, 79, 1), Contains(BoundItemCount{32514, 180, true}));
  EXPECT_THAT(PlaceGift(gifts, 79, 3), Contains(BoundItemCount{32514, 120, true}));
  EXPECT_THAT(PlaceGift(gifts, 79, 0), IsEmpty());
  EXPECT_THAT(PlaceGift(gifts, 79, 4), IsEmpty());
}

TEST(Rewards, RankingPaysTwoHundredPlacesAndRefreshesOnTheHour) {
  const Dataset& rewards = Shipped("iPhone_rank");
  for (int place = 1; place <= 200; ++place) EXPECT_TRUE(RankingReward(rewards, place)) << place;
  // Ten rows cover the 200 places, so a row stands for a band of places and its key is not a
  // place: place 11 falls in row 5.
  EXPECT_EQ(KeyOf(RankingReward(rewards, 11)), 5);
  EXPECT_FALSE(RankingReward(rewards, 201));
  // 1380 is 23 * 60, a full hour, and 1381 is a minute past it.
  EXPECT_TRUE(RankingRefreshesAt(ShippedRow("iPhone_rank", 1), 1380));
  EXPECT_FALSE(RankingRefreshesAt(ShippedRow("iPhone_rank", 1), 1381));
}

TEST(Rewards, LoginAndSignInRewardsRunOut) {
  EXPECT_THAT(LoginReward(Shipped("land_reward"), 4),
              ElementsAre(ItemCount{1304, 1}, ItemCount{39, 200000}, ItemCount{405, 5}));
  // The rewards do not start over: day 15 after 14 login rows gives nothing, and neither does day
  // 32 after 31 sign-in rows.
  EXPECT_THAT(LoginReward(Shipped("land_reward"), 15), IsEmpty());
  EXPECT_EQ(SignInReward(Shipped("sign_reward"), 31), (ItemCount{901, 500}));
  EXPECT_FALSE(SignInReward(Shipped("sign_reward"), 32));
}

TEST(Rewards, MilestonesFallDueAtTheirThresholds) {
  EXPECT_THAT(KeysOf(LevelGiftsReached(Shipped("level_reward"), 19)), ElementsAre(1, 2));
  EXPECT_THAT(PowerMilestonesReached(Shipped("proof_rew"), 1'499'999), IsEmpty());
  // 5'000'000'000 does not fit in 32 bits, so power has to be passed and compared in a wider type.
  EXPECT_THAT(PowerMilestonesReached(Shipped("proof_rew"), 5'000'000'000), SizeIs(6));
  EXPECT_THAT(SharingMilestonesReached(Shipped("share_tw"), 0), IsEmpty());
  EXPECT_THAT(KeysOf(SharingMilestonesReached(Shipped("share_tw"), 50)), ElementsAre(1, 5, 10, 20));
}

TEST(Rewards, WeekdayGiftsGoByDayAndLevel) {
  const Dataset& gifts = Shipped("weekly_reward");
  EXPECT_THAT(KeysOf(WeekdayGifts(gifts, 6, 200)), ElementsAre(6001));
  // Level 200 is still inside the gift's range and 201 is just past it.
  EXPECT_THAT(WeekdayGifts(gifts, 6, 201), IsEmpty());
  EXPECT_THAT(WeekdayGifts(gifts, 2, 50), IsEmpty());
}

}  // namespace
}  // namespace orvik::game::economy
