#include "support/shipped.h"

#include "orvik/base/project_folders.h"
#include "orvik/dataset/rows.h"
#include "orvik/dataset/text_parser.h"

namespace orvik::test {
namespace {

void ExpectKey(std::string_view target, int key, std::string_view dataset, const game::Row& row,
               std::string_view field) {
  EXPECT_TRUE(Shipped(target).Find(key)) << dataset << "[" << row.key() << "]." << field
                                         << " names " << key << ", no key of " << target;
}

}  // namespace

game::Region& ShippedRegion() {
  static const lua::State state;
  static game::Region region(state, base::ProjectFolders{ORVIK_CLIENT}.Region("Korea"));
  return region;
}

const game::Dataset& Shipped(std::string_view name) { return ShippedRegion().Get(name); }

game::Row ShippedRow(std::string_view name, int key) { return Shipped(name).Find(key).value(); }

game::Dataset DatasetOf(std::string_view rows) {
  static const lua::State state;
  const lua::Value table = dataset::ParseValue(state, rows);
  dataset::FinishDataset(table, "rows", "rows.lua");
  return game::Dataset(table);
}

std::optional<int> KeyOf(const std::optional<game::Row>& row) {
  return row ? std::optional(row->key()) : std::nullopt;
}

std::vector<int> KeysOf(game::Rows rows) {
  std::vector<int> keys;
  for (const game::Row& row : rows) keys.push_back(row.key());
  return keys;
}

void ExpectKeysOf(std::string_view target, std::string_view dataset, std::string_view field,
                  std::optional<int> none) {
  for (const game::Row& row : Shipped(dataset)) {
    if (row.Int(field) != none) ExpectKey(target, row.Int(field), dataset, row, field);
  }
}

void ExpectEntryKeysOf(std::string_view target, std::string_view dataset, std::string_view field,
                       std::optional<int> none) {
  for (const game::Row& row : Shipped(dataset)) {
    for (const std::vector<double>& entry : row.NumberLists(field, 1)) {
      const int key = static_cast<int>(entry[0]);
      if (key != none) ExpectKey(target, key, dataset, row, field);
    }
  }
}

void ExpectPairKeysOf(std::string_view target, std::string_view dataset, std::string_view field,
                      bool may_be_empty) {
  for (const game::Row& row : Shipped(dataset)) {
    const std::vector<int> pair = row.Ints(field);
    if (pair.empty() && may_be_empty) continue;
    if (pair.size() != 2) row.Fail(field, "expected {key, amount}");
    ExpectKey(target, pair[0], dataset, row, field);
  }
}

}  // namespace orvik::test
