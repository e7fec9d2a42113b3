#pragma once

#include <map>
#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// Shops and the trade house. A `shop` is a row of `shop_list`, and `goods` a row of the dataset
// that it names.
namespace orvik::game::economy {

// A player's value for each kind of unlock condition (`openType`); a missing kind counts as 0.
using Standings = std::map<int, int>;

std::vector<Row> ShopsInOrder(const Dataset& shop_list);

// In display order, ties in row order. A shop whose goods dataset the region lacks has no goods.
std::vector<Row> ShopGoods(Region& region, const Row& shop);

// Those of a shop's goods that a player's level and standings unlock.
std::vector<Row> GoodsOnOffer(Rows goods, int level, const Standings& standings);

MoneyAmount GoodsPrice(const Row& shop, const Row& goods);

// The price of the `nth` paid refresh, counted from 1; nothing when the shop sells none.
std::optional<MoneyAmount> RefreshPrice(const Row& shop, int nth);

// The item that pays for a refresh in place of money, if the shop takes one.
std::optional<ItemCount> RefreshItem(const Row& shop);

// Whether the shop resets `minute` minutes after midnight. Minutes 0 and 1440 are the same moment.
bool ShopResetsAt(const Row& shop, int minute);

// From `shop_carry_weight`.
std::optional<int> CarryShopRate(const Dataset& rates, int group, int count);

// The tabs of `trade` that list an item kind. A tab marked `all` lists any kind, whatever its own
// list holds.
std::vector<Row> TradeTabsListing(const Dataset& tabs, int item_kind);

}  // namespace orvik::game::economy
