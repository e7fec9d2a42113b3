/*
 * Draws a card or a wheel slot by weight through the shared draw functions.
 */
#include "orvik/game/economy/card_and_wheel.h"

#include <cmath>

#include "orvik/game/select.h"

namespace orvik::game::economy {
namespace {

// The wheel's chances are fractions, and draws take whole weights.
std::vector<int> InMillionths(const std::vector<double>& chances) {
  std::vector<int> weights;
  weights.reserve(chances.size());
  for (const double chance : chances) {
    // A chance of 0.05 becomes 50000. Rounding keeps a product just below a whole number from
    // losing one, and a chance under half a millionth becomes 0 and is never drawn.
    weights.push_back(static_cast<int>(std::lround(chance * 1e6)));
  }
  return weights;
}

}  // namespace

std::optional<Row> FlipCard(Rows cards, Random& random) {
  constexpr int kCard = 1;
  return DrawRow(Where(cards, "type", kCard), "probability", random);
}

std::optional<Spin> SpinWheel(const Dataset& steps, int nth, Random& random) {
  const std::optional<Row> step = steps.Find(nth);
  if (!step) return std::nullopt;
  const std::vector<int> payouts = step->Ints("reward");
  const std::vector<int> weights = InMillionths(step->Numbers("weight"));
  // The drawn index comes from the weights but is used on the payouts, so both lists must be
  // equally long.
  if (weights.size() != payouts.size()) step->Fail("weight", "expected one for each reward");
  const std::optional<size_t> slot = DrawIndex(weights, random);
  if (!slot) return std::nullopt;
  return Spin{
      step->Int("cost"), static_cast<int>(*slot) + 1, {step->Int("reward_type"), payouts[*slot]}};
}

}  // namespace orvik::game::economy
