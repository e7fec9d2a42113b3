/*
 * Lists shops and their goods, narrows the goods to what a player may buy, and works out prices,
 * refresh costs and reset times. A row from ShopsInOrder leads to its goods through ShopGoods,
 * whose result GoodsOnOffer can filter. The shop row holds the currency and the refresh settings,
 * while each goods row holds only its amount.
 */
#include "orvik/game/economy/shops.h"

#include <algorithm>

#include "orvik/game/select.h"

namespace orvik::game::economy {

std::vector<Row> ShopsInOrder(const Dataset& shop_list) { return SortedBy(shop_list, "sort"); }

std::vector<Row> ShopGoods(Region& region, const Row& shop) {
  const Dataset* goods = region.Find(shop.Text("shop_configure"));
  if (goods == nullptr) return {};
  return SortedBy(*goods, "ordernum");
}

std::vector<Row> GoodsOnOffer(Rows goods, int level, const Standings& standings) {
  return Filter(Reached(goods, "buy_level", level), [&](const Row& row) {
    const int kind = row.Int("openType");
    // The map is const, so operator[] can't supply the default of 0 for a missing kind. Kind 0
    // means no condition, whatever `openValue` says.
    const int standing = standings.contains(kind) ? standings.at(kind) : 0;
    return kind == 0 || standing >= row.Int("openValue");
  });
}

MoneyAmount GoodsPrice(const Row& shop, const Row& goods) {
  return {shop.Int("money_Type"), goods.Int("payItem")};
}

std::optional<MoneyAmount> RefreshPrice(const Row& shop, int nth) {
  const int currency = shop.Int("reset_currency");
  if (currency == 0 || nth < 1) return std::nullopt;
  // With a base of 10, a step of 5 and a maximum of 30, the third refresh costs 20 and the sixth
  // costs 30, not 35. The cap is applied before the result is narrowed to int.
  const lua::Integer price =
      shop.Long("reset_currency_number") + (nth - 1) * shop.Long("reset_currency_add");
  return MoneyAmount{currency, static_cast<int>(std::min(price, shop.Long("reset_currency_max")))};
}

std::optional<ItemCount> RefreshItem(const Row& shop) {
  if (shop.Int("reset_item") == 0) return std::nullopt;
  return ItemCount{shop.Int("reset_item"), shop.Int("reset_item_num")};
}

bool ShopResetsAt(const Row& shop, int minute) {
  constexpr int kMinutesPerDay = 1440;
  return std::ranges::any_of(shop.Ints("reset_time"), [&](int mark) {
    return mark % kMinutesPerDay == minute % kMinutesPerDay;
  });
}

std::optional<int> CarryShopRate(const Dataset& rates, int group, int count) {
  return IntOf(FindComposite(rates, group, 100, count), "salerate");
}

std::vector<Row> TradeTabsListing(const Dataset& tabs, int item_kind) {
  return Filter(tabs, [&](const Row& tab) {
    return tab.Int("all") == 1 || std::ranges::count(tab.Ints("item_type"), item_kind) > 0;
  });
}

}  // namespace orvik::game::economy
