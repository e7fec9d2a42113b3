/*
 * Selects the rows of the paid offers by panel, package, level or fund count, and joins a card to
 * the privilege lines it lists.
 */
#include "orvik/game/economy/offers.h"

#include "orvik/game/select.h"

namespace orvik::game::economy {

std::vector<PrivilegeLine> CardPrivileges(const Row& card, const Dataset& lines) {
  // Cards share the lines, and the card's key chooses the value column: card 2 reads `level2` of
  // each line.
  const std::string value_field = NumberedField("level#", card.key());
  std::vector<PrivilegeLine> privileges;
  for (const int key : card.Ints("dec")) {
    const Row line = Follow(card, "dec", lines, key);
    privileges.push_back({line.Text("dec"), line.Int(value_field)});
  }
  return privileges;
}

std::vector<Row> PanelOffers(const Dataset& offers, int panel) {
  return SortedBy(Where(offers, "type", panel), "uid");
}

std::optional<Row> VipPrivilege(const Dataset& privileges, int type, int level) {
  return FindComposite(privileges, type, 1000, level);
}

std::vector<BoundItemCount> PackageOptions(const Dataset& options, int package) {
  std::vector<BoundItemCount> items;
  for (const Row& option : Where(options, "package_id", package)) {
    items.push_back({option.Int("goods_id"), option.Int("num"), option.Int("isbind") != 0});
  }
  return items;
}

std::vector<Row> FundGifts(const Dataset& gifts, int fund_count, int level) {
  // The filters are chained, so a gift must pass both: a high fund count doesn't help a player
  // whose level is below `needlevel`.
  return Reached(Reached(gifts, "fund_num", fund_count), "needlevel", level);
}

}  // namespace orvik::game::economy
