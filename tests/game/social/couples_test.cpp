/*
 * Checks weddings and the couples event against the shipped data: what a grade of wedding
 * includes, when slots open, what extras cost, and which milestones, letters, exchanges and
 * ranking prizes a player gets. Book gathers the four wedding datasets for WeddingOfGrade, and the
 * other tests call their lookup directly. Limits are tested on both sides, with the last value
 * that fails and the first that succeeds, or the reverse.
 */
#include "orvik/game/social/couples_event.h"
#include "orvik/game/social/wedding.h"
#include "support/errors.h"
#include "support/shipped.h"

namespace orvik::game::social {
namespace {

using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using test::ShippedRow;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The rings can be replaced by another dataset, so that a test can break the link from a grade to
// its ring while the other three stay intact.
std::optional<Wedding> Book(int grade, std::string_view rings = "marry_ring") {
  return WeddingOfGrade({.grades = Shipped("marry_type"),
                         .rings = Shipped(rings),
                         .venues = Shipped("marry_weddingmap"),
                         .parades = Shipped("marry_parade")},
                        grade);
}

// Matches a milestone by its key alone, so a test can check which ones were reached without
// spelling out their rewards.
auto HasKey(int key) { return Field(&Milestone::key, key); }

TEST(Wedding, AGradeBringsItsRingVenueAndParade) {
  const Wedding grand = Book(3).value();
  EXPECT_EQ(grand.price, (MoneyAmount{2, 9999}));
  EXPECT_EQ(grand.length, 30);
  EXPECT_EQ(grand.ring.Int("skill_color"), 5);
  EXPECT_EQ(grand.venue.Int("free_candy"), 3);
  EXPECT_EQ(KeyOf(grand.parade), 2);
  // A parade is optional: grade 1 is a valid wedding without one, whereas grade 4 is no wedding at
  // all.
  EXPECT_EQ(KeyOf(Book(1).value().parade), std::nullopt);
  EXPECT_FALSE(Book(4));
}

TEST(Wedding, AMissingRingIsAnError) {
  // Any dataset without a row 3 will do for the rings.
  EXPECT_THAT(test::ErrorOf([] { Book(3, "marry_parade"); }),
              HasSubstr("ring_id: marry_parade has no row 3"));
}

// Hourly from 09:00 to midnight, one after the other.
TEST(Wedding, ASlotHoldsTheWeddingsFromItsOpeningToItsClose) {
  // The loop starts before the day begins and ends after it is over, so minutes outside the day
  // are shown to have no slot.
  for (int minute = -1; minute <= 1441; ++minute) {
    // Integer division numbers the slots from 1: minutes 540 to 599 give 1, 600 gives 2 and 1439
    // gives 15. Minute 1440 is already closed.
    const std::optional<int> slot =
        minute >= 540 && minute < 1440 ? std::optional((minute - 480) / 60) : std::nullopt;
    EXPECT_EQ(KeyOf(WeddingSlotAt(Shipped("marry_time"), minute)), slot) << minute;
  }
}

TEST(Wedding, EveryRingCanBeShownAtEachOfItsLevels) {
  for (const Row& ring : Shipped("marry_ring")) {
    const int top = ring.Int("level_num");
    // Level 0 and the level above the top are included to show that both ends are closed.
    for (int level = 0; level <= top + 1; ++level) {
      EXPECT_EQ(RingLevel(Shipped("marry_ringshow"), ring, level).has_value(),
                level >= 1 && level <= top)
          << ring.key() << ", " << level;
    }
  }
}

TEST(Wedding, ParadeUnitsWalkFromTheirStartAlongTheRoute) {
  const std::vector<Row> units = ParadeUnits(Shipped("marry_route"), ShippedRow("marry_parade", 2));
  // The assertion ends the test if the units differ, so the access to the first unit below cannot
  // run on an empty list. The size check on the route does the same for its points.
  ASSERT_THAT(KeysOf(units), ElementsAre(7, 8, 9, 10, 11, 12));
  const std::vector<MapPoint> route = ParadeRoute(units[0]);
  ASSERT_THAT(route, SizeIs(26));
  EXPECT_EQ(route[0], (MapPoint{218, 36}));
  EXPECT_EQ(route[1], (MapPoint{221, 43}));
  EXPECT_EQ(route.back(), (MapPoint{212, 22}));
}

TEST(Wedding, ExtrasAreFreeUntilTheAllowanceIsUsed) {
  using enum WeddingExtra;
  const Row venue = ShippedRow("marry_weddingmap", 2);
  const Row parade = ShippedRow("marry_parade", 2);
  const struct {
    // The cases refer to the two rows above instead of copying them, so those rows have to outlive
    // the table.
    const Row& place;
    WeddingExtra extra;
    int free_uses;
    int price;
  } cases[] = {{venue, kCandy, 2, 50},
               {venue, kFirework, 2, 10},
               {parade, kFlowerShower, 5, 10},
               {parade, kRedBag, 5, 50}};
  for (const auto& [place, extra, free_uses, price] : cases) {
    SCOPED_TRACE(static_cast<int>(extra));
    // The count is of uses already made. With 2 free candies, the price is 0 after 1 use and 50
    // after 2. A free use still names its currency.
    EXPECT_EQ(WeddingExtraPrice(place, extra, free_uses - 1), (MoneyAmount{2, 0}));
    EXPECT_EQ(WeddingExtraPrice(place, extra, free_uses), (MoneyAmount{2, price}));
  }
  // An extra that the place does not offer has no price at all, which must not be confused with a
  // free one.
  EXPECT_EQ(WeddingExtraPrice(parade, kCandy, 0), std::nullopt);
}

TEST(CouplesEvent, PointMilestonesAreReachedAtTheirMark) {
  EXPECT_THAT(PointMilestonesReached(Shipped("lovers_angle"), 99), IsEmpty());
  const auto reached = PointMilestonesReached(Shipped("lovers_angle"), 200);
  ASSERT_THAT(reached, ElementsAre(HasKey(1), HasKey(2)));
  // The four equal entries stay separate and are not added up to one of 8.
  EXPECT_EQ(reached[1].reward, std::vector(4, ItemCount{71, 2}));
}

TEST(CouplesEvent, ConditionMilestonesKeepToTheirKindAndSkipEmptySlots) {
  const auto reached = ConditionMilestonesReached(Shipped("lovers_avtive"), 1, 60);
  ASSERT_THAT(reached, ElementsAre(HasKey(2), HasKey(3)));
  EXPECT_THAT(reached[0].reward, SizeIs(3));
  // A value far above any mark of kind 1 used here must not bring in milestones when kind 2 is
  // asked for.
  EXPECT_THAT(ConditionMilestonesReached(Shipped("lovers_avtive"), 2, 1000), IsEmpty());
}

TEST(CouplesEvent, CollectionThresholdsGoOnPastTheMissingKey) {
  EXPECT_THAT(CollectionThresholdsReached(Shipped("lovers_collection"), 9998), SizeIs(4));
  const auto reached = CollectionThresholdsReached(Shipped("lovers_collection"), 9999);
  ASSERT_THAT(reached, SizeIs(5));
  // The fifth threshold has key 6, so the keys have a gap. Counting upwards until a key is missing
  // would lose this last reward.
  EXPECT_EQ(reached.back().key, 6);
  EXPECT_THAT(reached.back().reward, ElementsAre(ItemCount{929, 666}));
  EXPECT_THAT(CollectionThresholdsReached(Shipped("watering_collection"), 99999999), SizeIs(1));
}

TEST(CouplesEvent, OnlyTheFirstKindOfLetterEnclosesItems) {
  const Dataset& letters = Shipped("lovers_letter");
  EXPECT_THAT(FindLoveLetter(letters, 1, 8).value().attachments, SizeIs(4));
  const LoveLetter plain = FindLoveLetter(letters, 2, 5).value();
  // The text comes back as the reference itself; turning it into words is left to the caller.
  EXPECT_EQ(plain.text, "@111756");
  EXPECT_THAT(plain.attachments, IsEmpty());
  EXPECT_FALSE(FindLoveLetter(letters, 1, 9));
}

TEST(CouplesEvent, AnExchangeClosesAtItsLimit) {
  const Row offer = ShippedRow("lovers_prize", 16);
  // The count is of exchanges already made: after 119 the last one is still open, and after 120
  // the offer is closed.
  const CouplesExchange last = NextCouplesExchange(offer, 119).value();
  EXPECT_THAT(last.price, ElementsAre(ItemCount{310, 88}));
  EXPECT_EQ(last.prize, (ItemCount{32506, 1}));
  EXPECT_FALSE(NextCouplesExchange(offer, 120));
}

TEST(CouplesEvent, RankingPrizesComeFromPlaceBandsOnly) {
  const Dataset& prizes = Shipped("lovers_rank");
  EXPECT_EQ(CouplesRankingPrize(prizes, 1, 1).at(2), (ItemCount{14004, 1}));
  EXPECT_EQ(CouplesRankingPrize(prizes, 2, 1).at(2), (ItemCount{14003, 1}));
  EXPECT_THAT(CouplesRankingPrize(prizes, 2, 50),
              ElementsAre(ItemCount{310, 166}, ItemCount{2622, 1}));
  for (int ranking : {1, 2}) {
    // Prizes end at place 50, but the same dataset has a line whose "min" is 150. Going on to 151
    // shows that this number is not taken for a place, and the last check finds that line by its
    // own lookup.
    for (int place = 0; place <= 151; ++place) {
      EXPECT_EQ(CouplesRankingPrize(prizes, ranking, place).empty(), place < 1 || place > 50)
          << ranking << ", " << place;
    }
  }
  EXPECT_EQ(CouplesRankingLine(prizes, 2, 6).value().Int("min"), 150);
}

}  // namespace
}  // namespace orvik::game::social
