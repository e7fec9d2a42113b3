#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// Monthly cards, privileges and the other paid offers.
namespace orvik::game::economy {

struct PrivilegeLine {
  std::string text;
  int value = 0;
};

// The lines (`month_card_project`) that a row of `month_card` lists, in its order and with that
// card's values. Throws when it names a missing line.
std::vector<PrivilegeLine> CardPrivileges(const Row& card, const Dataset& lines);

// One panel of `purchase_brand`, in display order.
std::vector<Row> PanelOffers(const Dataset& offers, int panel);

// From `vip_power`.
std::optional<Row> VipPrivilege(const Dataset& privileges, int type, int level);

// What `choice_package` lets the owner of a package choose one of; nothing for an item that is no
// package.
std::vector<BoundItemCount> PackageOptions(const Dataset& options, int package);

// The gifts of `fund_welfare` that the fund count has unlocked and a player of `level` may take.
std::vector<Row> FundGifts(const Dataset& gifts, int fund_count, int level);

}  // namespace orvik::game::economy
