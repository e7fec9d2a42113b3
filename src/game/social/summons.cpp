/*
 * Prices a summons by building the names of the three columns that belong to its scope.
 */
#include "orvik/game/social/summons.h"

#include <array>
#include <string>

namespace orvik::game::social {
namespace {

constexpr int kNoItem = -1;

// How the three fields of each scope begin, in the order of SummonsScope.
constexpr std::array<std::string_view, 6> kFieldStems = {"camp_forOwn",    "camp_forrOfficer",
                                                         "guild_forOwn",   "guild_forAll",
                                                         "marital_forAll", "mentoring_forAll"};

}  // namespace

SummonsPrice PriceOfSummons(const Row& prices, SummonsScope scope) {
  // The enum value is the index, so kSpouse (4) reads "marital_forAllitem",
  // "marital_forAllmoneyType" and "marital_forAllmoney". Reordering either list alone would charge
  // the wrong scope.
  const std::string stem(kFieldStems.at(static_cast<size_t>(scope)));
  const int item = prices.Int(stem + "item");
  const MoneyAmount money = Money(prices, stem + "moneyType", stem + "money");

  SummonsPrice price;
  // Item and money are tested separately, so a price can hold both.
  if (item != kNoItem) price.item = item;
  if (money.amount != 0) price.money = money;
  return price;
}

}  // namespace orvik::game::social
