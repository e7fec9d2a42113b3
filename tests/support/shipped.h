#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orvik/game/dataset.h"

// The datasets that the build has exported, for the tests of the lookups.
namespace orvik::test {

game::Region& ShippedRegion();
const game::Dataset& Shipped(std::string_view name);

// Throws when there is no such row.
game::Row ShippedRow(std::string_view name, int key);

// A dataset named "rows" from table text, for cases that no shipped one has.
game::Dataset DatasetOf(std::string_view rows);

// Results in a form that compares and prints well.
std::optional<int> KeyOf(const std::optional<game::Row>& row);
std::vector<int> KeysOf(game::Rows rows);

// Expects the number in `field` of every row of `dataset` to be a key of `target`, or else `none`.
void ExpectKeysOf(std::string_view target, std::string_view dataset, std::string_view field,
                  std::optional<int> none = std::nullopt);

// The same for the first number of every entry of a list of lists.
void ExpectEntryKeysOf(std::string_view target, std::string_view dataset, std::string_view field,
                       std::optional<int> none = std::nullopt);
// The same for a field that holds one {key, amount} pair, or also {} with `may_be_empty`.
void ExpectPairKeysOf(std::string_view target, std::string_view dataset, std::string_view field,
                      bool may_be_empty = false);

}  // namespace orvik::test
