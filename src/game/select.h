#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "orvik/game/dataset.h"

// Choosing rows. Every selection keeps the order of the rows it is given.
namespace orvik::game {

template <typename Predicate>
std::vector<Row> Filter(Rows rows, Predicate keep) {
  std::vector<Row> kept;
  for (const Row& row : rows) {
    if (keep(row)) kept.push_back(row);
  }
  return kept;
}

template <typename Predicate>
std::optional<Row> FindFirst(Rows rows, Predicate matches) {
  for (const Row& row : rows) {
    if (matches(row)) return row;
  }
  return std::nullopt;
}

// The rows, or the first row, whose `field` is `value`.
std::vector<Row> Where(Rows rows, std::string_view field, int value);
std::optional<Row> FindWhere(Rows rows, std::string_view field, int value);

// Ascending by a number field; equal rows keep their order.
std::vector<Row> SortedBy(Rows rows, std::string_view field);

// The two fields that hold a row's range of levels, places or the like. Both ends belong to it.
struct Band {
  std::string_view low;
  std::string_view high;
};

std::optional<Row> FindBand(Rows rows, Band band, lua::Integer value);
std::vector<Row> AllInBand(Rows rows, Band band, lua::Integer value);

// For a range that stands in one field as {low, high}.
bool InPairBand(const Row& row, std::string_view field, lua::Integer value);

// The rows whose threshold `field` is at most `value`.
std::vector<Row> Reached(Rows rows, std::string_view field, lua::Integer value);

// Of those, the one with the highest threshold; the last such row when several share it.
std::optional<Row> HighestReached(Rows rows, std::string_view field, lua::Integer value);

// The row keyed `group` * `scale` + `index`. An index outside 0 to `scale` - 1 finds nothing rather
// than a row of another group.
std::optional<Row> FindComposite(const Dataset& dataset, int group, int scale, int index);

// The row of `target` that `field` of `row` names: by its number, or by a `key` taken from it.
// A missing row is a fault in the data, so this throws.
Row Follow(const Row& row, std::string_view field, const Dataset& target);
Row Follow(const Row& row, std::string_view field, const Dataset& target, int key);

}  // namespace orvik::game
