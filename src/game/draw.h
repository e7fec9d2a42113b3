#pragma once

#include <optional>
#include <random>
#include <span>
#include <string_view>

#include "orvik/game/dataset.h"

// Random draws. A seed gives the same draws on every platform.
namespace orvik::game {

using Random = std::mt19937_64;

// Any of `low` to `high` with equal chance; `low` when the range is empty.
int DrawBetween(int low, int high, Random& random);

// True with a chance of `rate` in ten thousand.
bool DrawChance(int rate, Random& random);

// The weighted draws give each entry a chance of weight / sum, and nothing when no weight is
// positive.
std::optional<size_t> DrawIndex(std::span<const int> weights, Random& random);
std::optional<Row> DrawRow(Rows rows, std::string_view weight_field, Random& random);

// From a field that lists {id, weight} pairs.
std::optional<int> DrawId(const Row& row, std::string_view field, Random& random);

// Any of the rows with equal chance.
std::optional<Row> DrawAny(Rows rows, Random& random);

}  // namespace orvik::game
