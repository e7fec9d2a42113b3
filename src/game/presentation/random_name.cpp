/*
 * Builds a random name from two independent draws, so the parts may come from different rows, and
 * localizes them when joining.
 */
#include "orvik/game/presentation/random_name.h"

#include "orvik/game/select.h"

namespace orvik::game::presentation {
namespace {

std::optional<Row> DrawFilled(const Dataset& parts, std::string_view field, Random& random) {
  // Rows with an empty field are removed before the draw, so no draw is spent on a blank.
  return DrawAny(Filter(parts, [&](const Row& row) { return !row.Text(field).empty(); }), random);
}

}  // namespace

std::optional<std::string> DrawName(const Dataset& parts, Sex sex, const TextTable& texts,
                                    Random& random) {
  const std::string_view given_field = sex == Sex::kMale ? "boyname" : "girlname";
  // Separate statements fix the order in which the two draws use `random`; within one expression
  // it would be unspecified.
  const std::optional<Row> first = DrawFilled(parts, "firstname", random);
  const std::optional<Row> given = DrawFilled(parts, given_field, random);
  if (!first || !given) return std::nullopt;
  return Localized(*first, "firstname", texts) + Localized(*given, given_field, texts);
}

}  // namespace orvik::game::presentation
