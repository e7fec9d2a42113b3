#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// The token exchanges of the festivals and of the spring festival.
namespace orvik::game::economy {

struct ExchangeTerms {
  std::vector<BoundItemCount> takes;
  ItemCount gives;
  int credits = 0;
};

// A kind's recipes in `Festival_exchange`.
std::vector<Row> FestivalRecipes(const Dataset& recipes, int kind);

// The totals for making a recipe of either exchange `times` at once, for a player who has `made` it
// that often before. Nothing when that would pass the recipe's limit, or when it allows no batches.
std::optional<ExchangeTerms> QuoteExchange(const Row& recipe, int times, int made);

// The steps that `credits` reach: a kind's in `Festival_exchangeall`, or those of
// `SpringFestival_exchangeall`.
std::vector<Row> CreditStepsReached(const Dataset& ladder, int kind, int credits);
std::vector<Row> SpringCreditStepsReached(const Dataset& ladder, int credits);

}  // namespace orvik::game::economy
