/*
 * Selects rows by value, range, threshold or key for the rest of the game code. The plain
 * selections are predicates handed to the two templates of the header, so they return copies in
 * the given order, while sorting works on a copy of its own. Lookups by key go through the dataset
 * instead, and a reference that leads nowhere is an error rather than an empty result.
 */
#include "orvik/game/select.h"

#include <algorithm>

namespace orvik::game {
namespace {

bool InBand(const Row& row, Band band, lua::Integer value) {
  return row.Long(band.low) <= value && value <= row.Long(band.high);
}

}  // namespace

std::vector<Row> Where(Rows rows, std::string_view field, int value) {
  return Filter(rows, [&](const Row& row) { return row.Long(field) == value; });
}

std::optional<Row> FindWhere(Rows rows, std::string_view field, int value) {
  return FindFirst(rows, [&](const Row& row) { return row.Long(field) == value; });
}

std::vector<Row> SortedBy(Rows rows, std::string_view field) {
  std::vector<Row> sorted(rows.begin(), rows.end());
  // Stability matters beyond neatness: `HighestReached` relies on it to settle ties.
  std::ranges::stable_sort(sorted, {}, [&](const Row& row) { return row.Number(field); });
  return sorted;
}

std::optional<Row> FindBand(Rows rows, Band band, lua::Integer value) {
  // Where bands overlap, the first matching row wins; `AllInBand` gives the others too.
  return FindFirst(rows, [&](const Row& row) { return InBand(row, band, value); });
}

std::vector<Row> AllInBand(Rows rows, Band band, lua::Integer value) {
  return Filter(rows, [&](const Row& row) { return InBand(row, band, value); });
}

bool InPairBand(const Row& row, std::string_view field, lua::Integer value) {
  const std::vector<int> ends = row.Ints(field);
  // The size is checked first because both ends are read by index below.
  if (ends.size() != 2) row.Fail(field, "expected {low, high}");
  return ends[0] <= value && value <= ends[1];
}

std::vector<Row> Reached(Rows rows, std::string_view field, lua::Integer value) {
  return Filter(rows, [&](const Row& row) { return row.Long(field) <= value; });
}

std::optional<Row> HighestReached(Rows rows, std::string_view field, lua::Integer value) {
  const std::vector<Row> reached = SortedBy(Reached(rows, field, value), field);
  if (reached.empty()) return std::nullopt;
  // For thresholds 10, 20, 20 and 30 and a value of 25, this is the second of the rows with 20.
  return reached.back();
}

std::optional<Row> FindComposite(const Dataset& dataset, int group, int scale, int index) {
  // With a scale of 100, group 2 and index 100 would make 300, which is index 0 of group 3.
  if (index < 0 || index >= scale) return std::nullopt;
  // Widened before multiplying, so the product is not computed in `int`.
  return dataset.Find(lua::Integer{group} * scale + index);
}

Row Follow(const Row& row, std::string_view field, const Dataset& target) {
  return Follow(row, field, target, row.Int(field));
}

Row Follow(const Row& row, std::string_view field, const Dataset& target, int key) {
  const std::optional<Row> named = target.Find(key);
  // The failure is reported against the row that holds the reference, and must leave the function,
  // as the next line needs a found row.
  if (!named) row.Fail(field, target.name() + " has no row " + std::to_string(key));
  return *named;
}

}  // namespace orvik::game
