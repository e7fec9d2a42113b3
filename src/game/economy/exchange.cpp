/*
 * Selects exchange recipes and credit steps, and works out the totals for a batch.
 */
#include "orvik/game/economy/exchange.h"

#include "orvik/game/select.h"

namespace orvik::game::economy {

std::vector<Row> FestivalRecipes(const Dataset& recipes, int kind) {
  return Where(recipes, "type", kind);
}

std::optional<ExchangeTerms> QuoteExchange(const Row& recipe, int times, int made) {
  // Subtracting in 64 bits avoids the overflow that `times + made` could cause in int. With a
  // limit of 10 and 8 made, 2 more are quoted and 3 are refused.
  if (times < 1 || made < 0 || times > recipe.Long("max_exchange_num") - made) return std::nullopt;
  if (times > 1 && recipe.Int("piliang") == 0) return std::nullopt;
  ExchangeTerms terms{BoundItemList(recipe, "source_items"),
                      {recipe.Int("dest_item"), recipe.Int("dest_num") * times},
                      recipe.Int("credits") * times};
  // The list holds the amounts for one making until this step.
  for (BoundItemCount& ingredient : terms.takes) ingredient.count *= times;
  return terms;
}

std::vector<Row> CreditStepsReached(const Dataset& ladder, int kind, int credits) {
  return Reached(Where(ladder, "type", kind), "need_credits", credits);
}

std::vector<Row> SpringCreditStepsReached(const Dataset& ladder, int credits) {
  return Reached(ladder, "need_credits", credits);
}

}  // namespace orvik::game::economy
