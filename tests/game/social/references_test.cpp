/*
 * Checks the cross references among the shipped social datasets: ids stored in one table must be
 * keys of another, row keys must agree with the fields they are built from, and prices must name
 * rows of "money". The rows come from Shipped, and most key checks go through ExpectKeysOf and
 * ExpectPairKeysOf, which name the offending row in the failure. Where game code resolves a
 * reference, as ParadeUnits and FindWhere do, the tests call that code on every row concerned.
 */
#include "orvik/game/select.h"
#include "orvik/game/social/guild.h"
#include "orvik/game/social/wedding.h"
#include "support/shipped.h"

namespace orvik::game::social {
namespace {

using test::ExpectKeysOf;
using test::ExpectPairKeysOf;
using test::Shipped;

TEST(References, WeddingsNameTheirParts) {
  ExpectKeysOf("marry_ring", "marry_type", "ring_id");
  ExpectKeysOf("marry_weddingmap", "marry_type", "weddingmap_id");
  // The last argument is a value that passes without a lookup, so a marry_type row with parade_id
  // 0 has no parade to name.
  ExpectKeysOf("marry_parade", "marry_type", "parade_id", 0);
  for (const Row& parade : Shipped("marry_parade")) {
    EXPECT_FALSE(ParadeUnits(Shipped("marry_route"), parade).empty()) << parade.key();
  }
}

TEST(References, EveryGuildRankHasSeats) {
  for (const Row& rank : Shipped("guild_rank_privilege")) {
    EXPECT_TRUE(GuildSeatCaps(Shipped("guild"), 1, rank.key())) << rank.key();
  }
}

TEST(References, KeysAgreeWithTheFieldsTheyAreMadeOf) {
  const auto expect_keys = [](std::string_view name, auto agrees) {
    for (const Row& row : Shipped(name)) EXPECT_TRUE(agrees(row)) << name << " " << row.key();
  };
  for (const char* name : {"guild_rank_privilege", "guild_protect_tree"}) {
    expect_keys(name, [](const Row& row) { return row.key() == row.Int("level"); });
  }
  // Integer division drops the last three digits, so key 2008 needs type 2; the 008 is not
  // compared with any field.
  expect_keys("lovers_letter", [](const Row& row) { return row.key() / 1000 == row.Int("type"); });
  expect_keys("lovers_rank", [](const Row& row) { return row.key() / 1000 == row.Int("rank"); });
  expect_keys("girlBless",
              [](const Row& row) { return row.key() == row.Int("type") * 100 + row.Int("level"); });
  // A row with redGold 60 and type 1 has key 60 * 10 + 1 = 601.
  expect_keys("redpackets", [](const Row& row) {
    return row.key() == row.Int("redGold") * 10 + row.Int("type");
  });
  // Level 0 has the fixed key 1 whatever its type; above it, level 6 with type 2 gives 602.
  expect_keys("sworn", [](const Row& row) {
    return row.key() == (row.Int("level") == 0 ? 1 : row.Int("level") * 100 + row.Int("type"));
  });
}

TEST(References, PricesAreInKnownCurrencies) {
  ExpectKeysOf("money", "guild_rank_privilege", "salaryType");
  ExpectKeysOf("money", "guild_citywar_item", "currency");
  // Each scope is a prefix of a column name, as in "camp_forOwnmoneyType", and is a std::string so
  // that + can join it. A 0 in the column passes as no currency.
  for (const std::string scope : {"camp_forOwn", "camp_forrOfficer", "guild_forOwn", "guild_forAll",
                                  "marital_forAll", "mentoring_forAll"}) {
    ExpectKeysOf("money", "player_callothers", scope + "moneyType", 0);
  }

  const std::pair<std::string_view, std::string_view> price_fields[] = {
      {"marry_type", "marry_money"},
      {"marry_parade", "firework_money"},
      {"marry_parade", "flower_money"},
      {"marry_parade", "redbag_money"},
      {"marry_weddingmap", "candy_money"},
      {"marry_weddingmap", "firework_money"},
      {"flower", "CostMoney"}};
  // Only the currency of each pair is looked up, not the amount, and a row with an empty price
  // passes.
  for (const auto& [name, field] : price_fields) {
    ExpectPairKeysOf("money", name, field, /*may_be_empty=*/true);
  }
}

TEST(References, BlessingsRaiseFractionAttributes) {
  for (const Row& blessing : Shipped("girlBless")) {
    for (const auto& bonus : blessing.NumberLists("att", 3)) {
      const int prop = static_cast<int>(bonus[0]);
      // ShippedRow throws for a key that battleprop lacks, so an unknown attribute fails the test
      // before the comparison is made.
      EXPECT_EQ(test::ShippedRow("battleprop", prop).Int("proptype"), 1) << prop;
    }
  }
}

TEST(References, ChooseOnePackagesHaveOptions) {
  const auto expect_options = [](int item) {
    // Only items from 62000 to 62303, both ends included, must have a choice_package row; other
    // items pass unchecked.
    if (item < 62000 || item > 62303) return;
    EXPECT_TRUE(FindWhere(Shipped("choice_package"), "package_id", item)) << item;
  };
  for (const Row& offer : Shipped("lovers_prize")) expect_options(offer.Int("prize"));
  for (const Row& letter : Shipped("lovers_letter")) {
    for (const ItemCount& slot : ItemSlots(letter, "item_#", "num_#")) expect_options(slot.item);
  }
}

}  // namespace
}  // namespace orvik::game::social
