/*
 * Turns raw 64-bit random numbers into ranges, chances and weighted picks. All of it rests on
 * DrawBelow, and the weighted row and id draws gather their weights and leave the choice to
 * DrawIndex. The generator is passed by reference and advances with each draw, so the order of
 * calls decides the results.
 */
#include "orvik/game/draw.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orvik::game {
namespace {

// The standard distributions differ between libraries. The remainder of 64 random bits is even to
// within bound / 2^64.
std::int64_t DrawBelow(std::int64_t bound, Random& random) {
  // `bound` must be positive, since zero would divide by zero; the callers rule that out first.
  return static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(bound));
}

}  // namespace

int DrawBetween(int low, int high, Random& random) {
  if (high < low) return low;
  // Widened before subtracting, because the span of two ints can exceed an int. From 3 to 5 the
  // bound is 3, and the offsets 0 to 2 give 3 to 5.
  return static_cast<int>(low + DrawBelow(std::int64_t{high} - low + 1, random));
}

// A rate of 2500 holds for the points 0 to 2499. Zero or less never succeeds, 10000 or more always
// does, and a number is used up either way.
bool DrawChance(int rate, Random& random) { return DrawBelow(10000, random) < rate; }

std::optional<size_t> DrawIndex(std::span<const int> weights, Random& random) {
  std::int64_t sum = 0;
  for (const int weight : weights) sum += std::max(weight, 0);
  if (sum == 0) return std::nullopt;
  std::int64_t point = DrawBelow(sum, random);
  // Needs no end check: `point` starts below the sum, so the weights must use it up. With {2, 0,
  // 3} and point 2, it goes to 0, 0 and then -3, which picks index 2. Negative weights have to
  // count as zero in both loops for this to hold.
  for (size_t index = 0;; ++index) {
    point -= std::max(weights[index], 0);
    if (point < 0) return index;
  }
}

std::optional<Row> DrawRow(Rows rows, std::string_view weight_field, Random& random) {
  std::vector<int> weights;
  for (const Row& row : rows) weights.push_back(row.Int(weight_field));
  const std::optional<size_t> index = DrawIndex(weights, random);
  if (!index) return std::nullopt;
  return rows[*index];
}

std::optional<int> DrawId(const Row& row, std::string_view field, Random& random) {
  const std::vector<std::vector<int>> pairs = row.IntLists(field, 2);
  std::vector<int> weights;
  weights.reserve(pairs.size());
  for (const std::vector<int>& pair : pairs) weights.push_back(pair[1]);
  const std::optional<size_t> index = DrawIndex(weights, random);
  if (!index) return std::nullopt;
  return pairs[*index][0];
}

std::optional<Row> DrawAny(Rows rows, Random& random) {
  if (rows.empty()) return std::nullopt;
  return rows[static_cast<size_t>(DrawBelow(std::ssize(rows), random))];
}

}  // namespace orvik::game
