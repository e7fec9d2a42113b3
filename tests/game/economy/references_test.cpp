/*
 * Checks that the economy datasets agree with each other: a currency, item, card, festival or
 * dataset named in one row must exist where the game looks it up. Most tests collect the values of
 * a column and hold them against the keys or values of another dataset. They guard the data rather
 * than the code, so a change to a shipped dataset can break them with no change in the lookups.
 * Known exceptions are written out, so that a new gap stands out from an accepted one.
 */
#include <set>

#include "orvik/game/economy/festival.h"
#include "orvik/game/economy/offers.h"
#include "orvik/game/select.h"
#include "support/shipped.h"

namespace orvik::game::economy {
namespace {

using test::ExpectEntryKeysOf;
using test::ExpectKeysOf;
using test::ExpectPairKeysOf;
using test::KeysOf;
using test::Shipped;
using test::ShippedRegion;
using test::ShippedRow;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::Not;

using Column = std::pair<std::string_view, std::string_view>;
using Columns = std::vector<Column>;

// Collects the distinct values of one integer column. The set drops repeats and order, so two
// columns can be compared even when their datasets have different numbers of rows.
std::set<int> ValuesOf(std::string_view dataset, std::string_view field) {
  std::set<int> values;
  for (const Row& row : Shipped(dataset)) values.insert(row.Int(field));
  return values;
}

TEST(References, PricesAndPayoutsNameCurrencies) {
  for (const auto& [dataset, field] : Columns{{"shop_list", "money_Type"},
                                              {"openbag", "needgold_type"},
                                              {"first_recharge", "reward_type"},
                                              {"daybuy", "buyMoneyType"},
                                              {"suit_case", "money_type"},
                                              {"Festival_watering_glob", "moneytype"},
                                              {"turnplate", "reward_type"}}) {
    ExpectKeysOf("money", dataset, field);
  }
  ExpectKeysOf("money", "shop_list", "reset_currency", 0);
  ExpectEntryKeysOf("money", "Festival_GambleRun", "money");
  // These columns hold a pair rather than a bare currency number, and rows without a price leave
  // it empty, which is accepted here.
  for (const auto& [dataset, field] : Columns{{"item_discount", "OriginalPrice"},
                                              {"item_discount", "PresentPrice"},
                                              {"Festival_freebuy", "subtype"},
                                              {"Festival_Lighting", "Back"},
                                              {"SpringFestival_Lighting", "Back"}}) {
    ExpectPairKeysOf("money", dataset, field, /*may_be_empty=*/true);
  }
}

TEST(References, DatasetNamesResolve) {
  std::vector<std::string> missing;
  for (const Row& shop : Shipped("shop_list")) {
    const std::string goods = shop.Text("shop_configure");
    // Missing names are gathered instead of failing one by one, so the test pins exactly which
    // shops have no goods. Adding shop_carry or shop_arena to the region makes it fail until the
    // list below is shortened.
    if (ShippedRegion().Find(goods) == nullptr) missing.push_back(goods);
  }
  EXPECT_THAT(missing, ElementsAre("shop_carry", "shop_arena"));
  for (const Row& panel : Shipped("Festival_help")) {
    // Only the resolving matters here, so the results are dropped; a panel that names an unknown
    // dataset would throw.
    EXPECT_NO_THROW(PanelSource(ShippedRegion(), panel));
    EXPECT_NO_THROW(PanelHelp(ShippedRegion(), panel));
  }
}

TEST(References, FestivalRowsNameTheirKindInTypeAndKey) {
  // Integer division strips the row's number within its festival: 6203 / 1000 and 605 / 100 both
  // give 6. The last two datasets have three-digit keys and so need 100; with 1000 each of their
  // rows would give 0.
  for (const auto& [dataset, keys_per_kind] :
       std::vector<std::pair<std::string_view, int>>{{"Festival_Land", 1000},
                                                     {"Festival_continuity", 1000},
                                                     {"Festival_Lighting", 1000},
                                                     {"Festival_freebuy", 1000},
                                                     {"Festival_watering", 1000},
                                                     {"Festival_watering_glob", 1000},
                                                     {"Festival_exchange", 1000},
                                                     {"Festival_exchangeall", 1000},
                                                     {"Festival_killboss", 1000},
                                                     {"Festival_GambleRun", 1000},
                                                     {"Festival_watering_total", 100},
                                                     {"Festival_teamboss", 100}}) {
    ExpectKeysOf("Festival_name", dataset, "type");
    for (const Row& row : Shipped(dataset)) {
      EXPECT_EQ(row.key() / keys_per_kind, row.Int("type")) << dataset;
    }
  }
}

TEST(References, RecipesTakeOnlyWhatTheirFestivalDrops) {
  for (const Row& recipe : Shipped("Festival_exchange")) {
    // Drops are narrowed to the recipe's own festival first. Without that, a token dropped only
    // during another festival would pass, though players could not collect it for this recipe.
    const std::vector<Row> drops = Where(Shipped("Festival_watering"), "type", recipe.Int("type"));
    for (const ItemCount& token : ItemList(recipe, "source_items")) {
      EXPECT_TRUE(FindWhere(drops, "item_id", token.item)) << recipe.key() << " " << token.item;
    }
  }
}

TEST(References, PackagesThatAreHandedOutHaveOptions) {
  std::set<int> items;
  const auto add = [&](const std::vector<ItemCount>& list) {
    for (const ItemCount& entry : list) items.insert(entry.item);
  };
  // Each dataset has its own way of listing items: numbered slots, whose amounts are named num# or
  // item#_num, or a single list field. A wrong pattern would gather the wrong fields, so keep each
  // one with its dataset.
  for (const Row& row : Shipped("day_one")) add(ItemSlots(row, "item#", "num#"));
  for (const Row& row : Shipped("day_recharge")) add(ItemSlots(row, "item#", "num#"));
  for (const Row& row : Shipped("Raffle_week")) add(ItemSlots(row, "item#", "item#_num"));
  for (const Row& row : Shipped("Activities_fsaleGold")) add(ItemList(row, "goods_ID"));
  for (const Row& row : Shipped("daybuy")) add(ItemList(row, "show_item"));
  // The lists mix choice packages with ordinary items, and only numbers from 62000 to 62303 are
  // held against choice_package. A number in that range without options, such as 62003, would fail
  // the test if a row handed it out.
  std::erase_if(items, [](int item) { return item < 62000 || item > 62303; });
  // An empty set is a subset of anything, so without this line the next check would pass even if
  // nothing had been gathered.
  EXPECT_THAT(items, Not(IsEmpty()));
  EXPECT_THAT(items, IsSubsetOf(ValuesOf("choice_package", "package_id")));
}

TEST(References, SchedulesNameWhatExists) {
  // Equality works both ways: no scheduled week lacks tiers, and no tiers wait for a week that
  // never comes. Raffle groups need only the one direction, because the shipped periods do not use
  // every group.
  EXPECT_EQ(ValuesOf("Activities_charge_openday", "type"),
            ValuesOf("Activities_charge_rew_new", "type"));
  EXPECT_EQ(ValuesOf("Raffle_Pool", "pool_id"), ValuesOf("Raffle_Prize", "pool"));
  EXPECT_THAT(ValuesOf("Raffle_time", "group"), IsSubsetOf(ValuesOf("Raffle_Prize", "group")));
}

TEST(References, CardOffersSellCardsThatCanBeBought) {
  for (const Row& offer : PanelOffers(Shipped("purchase_brand"), 1)) {
    // The offer's uid is the key of the card it sells. The name is compared too, so an offer that
    // points at the wrong card is caught even if that card can be bought.
    const Row card = ShippedRow("month_card", offer.Int("uid"));
    EXPECT_EQ(card.Int("ifbuy"), 1);
    EXPECT_EQ(card.Text("name"), offer.Text("title"));
  }
  for (const Row& card : Shipped("month_card")) {
    EXPECT_THAT(card.Ints("dec"), IsSubsetOf(KeysOf(Shipped("month_card_project"))));
  }
}

TEST(References, ActivitiesWorldLevelsAndEquipmentExist) {
  ExpectKeysOf("daily", "auction", "dailyId");
  ExpectKeysOf("daily", "Activities_bash_active", "p1", 0);
  // The last band of each reaches past the highest world level.
  ExpectKeysOf("world_lv", "Activities_fsale", "worldLvMax", 200);
  // The number at the end of each call is that dataset's own top level, so it differs from line to
  // line and must change together with the last band.
  ExpectKeysOf("world_lv", "Activities_Bash_Reward", "worldLv_max", 199);
  ExpectKeysOf("world_lv", "Activities_bash_active", "worldLv_max", 199);
  ExpectKeysOf("world_lv", "Activities_bash", "worldLv_max", 209);
  ExpectKeysOf("world_lv", "Activities_Vantel", "worldMaxlv", 200);
  for (int tier = 1; tier <= 8; ++tier) {  // the later tiers give no equipment
    EXPECT_TRUE(Shipped("equip_composite").Find(ShippedRow("recharge_reward", tier).Int("item2")));
  }
}

}  // namespace
}  // namespace orvik::game::economy
