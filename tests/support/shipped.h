#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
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

// What the exported file of a shipped dataset holds, read off its text, for the tests of the sizes
// and the sharing that a dataset is meant to have.
struct ShippedFile {
  int shared_tables = 0;            // __rt_1, __rt_2 ... and __rt[1], __rt[2] ...
  int named_shared_tables = 0;      // only the locals __rt_n
  int rows = 0;                     // entries of the dataset table
  int rows_under_several_keys = 0;  // shared tables that stand as the row of two keys or more
  int keys_on_shared_rows = 0;      // the keys whose row is such a table
  size_t bytes = 0;                 // the whole file
  // The text of each row's entry in the dataset table, by key; a shared row counts as its name.
  std::map<long long, size_t> row_text;
  // The text of each shared table, in the order written.
  std::vector<size_t> shared_text;
  // The keys whose row is a shared table, with that table's name.
  std::map<long long, std::string> shared_row;

  // The row text of the keys from `first` to `last`.
  size_t RowTextBetween(long long first, long long last) const;
};

// Throws when the file is missing or not in the writer's layout.
ShippedFile ShippedFileOf(std::string_view name);

}  // namespace orvik::test
