/*
 * Checks the smaller social lookups, for companions, red packets, sworn friends, summons and chat
 * reminders, against the shipped data. Several of these datasets build their keys from two
 * numbers, and the tests look for pairs that exist as well as pairs that fall into a gap. The
 * companion tests also compare random draws with the full list of lines they may come from.
 */
#include <set>

#include "orvik/game/social/chat_reminder.h"
#include "orvik/game/social/companion.h"
#include "orvik/game/social/red_packet.h"
#include "orvik/game/social/summons.h"
#include "orvik/game/social/sworn.h"
#include "support/shipped.h"

namespace orvik::game::social {
namespace {

using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using test::ShippedRow;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

TEST(Companion, BlessingsGoByTypeAndLevel) {
  const Dataset& blessings = Shipped("girlBless");
  // The key is type * 100 + level, so type 1 at level 2 is 102. Type 2 has a row 201 but no 202.
  EXPECT_EQ(KeyOf(Blessing(blessings, 1, 2)), 102);
  EXPECT_EQ(KeyOf(Blessing(blessings, 2, 1)), 201);
  EXPECT_EQ(KeyOf(Blessing(blessings, 2, 2)), std::nullopt);
}

TEST(Companion, ADrawReachesEveryLineOfItsKindAndNoOther) {
  const Dataset& lines = Shipped("girl_talk");
  const std::vector<int> keys = KeysOf(TalkLines(lines, 2));
  EXPECT_THAT(keys, ElementsAre(6, 7, 8, 9, 10, 16, 17, 18, 19, 20));

  Random random(1);
  std::set<int> drawn;
  // With ten lines and an even draw, 200 tries miss a given line with a chance of 0.9^200, below 1
  // in 10^9. The set sorts its keys, so it can be compared with the ascending list.
  for (int i = 0; i < 200; ++i) drawn.insert(DrawTalkLine(lines, 2, random).value().key());
  EXPECT_THAT(drawn, ElementsAreArray(keys));
  EXPECT_EQ(KeyOf(DrawTalkLine(lines, 5, random)), std::nullopt);
}

TEST(Companion, ClosedTabsAreNotOfferedButKeepTheirKinds) {
  const Dataset& tabs = Shipped("girlitem_type");
  EXPECT_THAT(KeysOf(OfferedWardrobeTabs(tabs)), ElementsAre(1, 2, 3, 5, 7));
  // Tab 6 is not among the offered tabs, yet a kind that belongs to it must still lead there.
  EXPECT_EQ(KeyOf(WardrobeTabOf(tabs, 3)), 6);
  EXPECT_EQ(KeyOf(WardrobeTabOf(tabs, 20)), std::nullopt);
  for (const Row& tab : tabs) {
    for (int kind : tab.Ints("Ornamty_show")) {
      // This also requires that no kind is listed under two tabs, since the lookup can return just
      // one of them.
      EXPECT_EQ(KeyOf(WardrobeTabOf(tabs, kind)), tab.key());
    }
  }
}

TEST(RedPacket, TheLargestComesInOneKind) {
  const Dataset& packets = Shipped("redpackets");
  EXPECT_THAT(RedPacket(packets, 60, 3).value().Ints("num"), ElementsAre(8, 28, 58));
  // The key is the amount * 10 + the kind: 10000 and 1 make 100001.
  EXPECT_EQ(KeyOf(RedPacket(packets, 10000, 1)), 100001);
  EXPECT_EQ(KeyOf(RedPacket(packets, 10000, 2)), std::nullopt);
}

TEST(Sworn, SlotsHaveGapsAndLevelZeroSitsAtKeyOne) {
  const Dataset& sworn = Shipped("sworn");
  EXPECT_THAT(KeysOf(SwornSlots(sworn, 2)), ElementsAre(202, 203));
  EXPECT_THAT(SwornSlots(sworn, 7), IsEmpty());
  EXPECT_EQ(KeyOf(SwornSlot(sworn, 2, 1)), std::nullopt);
  // Level and slot make the key as level * 100 + slot, which would be 0 here. This row sits at key
  // 1 instead and needs a case of its own.
  EXPECT_EQ(KeyOf(SwornSlot(sworn, 0, 0)), 1);
  EXPECT_EQ(SwornSlot(sworn, 5, 4).value().Number("addPer"), 0.03);
}

TEST(Summons, EachScopeHasItsOwnPrice) {
  using enum SummonsScope;
  const auto price = [](int row, SummonsScope scope) {
    return PriceOfSummons(ShippedRow("player_callothers", row), scope);
  };
  EXPECT_EQ(price(1, kGuildMembers), (SummonsPrice{9000, MoneyAmount{3, 20}}));
  EXPECT_EQ(price(2, kCampOfficers), (SummonsPrice{9001, MoneyAmount{3, 50}}));
  // A scope without a price equals a default SummonsPrice, so the caller gets a value here and not
  // an error.
  EXPECT_EQ(price(2, kCamp), SummonsPrice{});
  for (SummonsScope scope : {kWholeGuild, kSpouse, kMentoring}) {
    EXPECT_EQ(price(3, scope), SummonsPrice{});
  }
}

TEST(ChatReminder, OnlyTextReferencesAreLocalized) {
  const auto localize = [](int id) { return "text " + std::to_string(id); };
  EXPECT_EQ(ReminderWord(ShippedRow("talkRemind", 2), localize), "QQ");
  EXPECT_EQ(ReminderWord(ShippedRow("talkRemind", 3), localize), "text 111273");
  for (const Row& row : Shipped("talkRemind")) {
    // A reference begins with "@", so a word that still does was never passed to the text table.
    EXPECT_FALSE(ReminderWord(row, localize).starts_with('@')) << row.key();
  }
}

}  // namespace
}  // namespace orvik::game::social
