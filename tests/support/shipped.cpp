/*
 * Gives tests the exported datasets in two forms. Shipped and ShippedRow read live rows from one
 * Region that is built on first use and shared by all callers, and the Expect functions resolve
 * keys against it. ShippedFileOf instead scans the exported text line by line, to measure rows,
 * bytes and shared tables.
 */
#include "support/shipped.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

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
  // The state is declared before the region built on it, so it is constructed first and destroyed
  // last.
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
    // An empty optional equals no number, so without `none` every row is looked up.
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

size_t ShippedFile::RowTextBetween(long long first, long long last) const {
  size_t sum = 0;
  // Neither bound has to be a key itself: the sum starts at the first key not below `first` and
  // includes `last`. It is 0 when no key lies between them.
  for (auto entry = row_text.lower_bound(first); entry != row_text.end() && entry->first <= last;
       ++entry) {
    sum += entry->second;
  }
  return sum;
}

// The writer puts every statement at the start of a line, and every entry of the dataset table on
// lines of their own, indented by one tab; what lies deeper belongs to the entry above it.
ShippedFile ShippedFileOf(std::string_view name) {
  std::string path = base::ProjectFolders{ORVIK_CLIENT}.Region("Korea") + "/";
  // A dot in the name becomes a folder separator, so "a.b" is read from a/b.lua.
  for (const char c : name) path += c == '.' ? '/' : c;
  path += ".lua";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();

  static const std::regex shared_start(R"(^(local __rt_\d+|__rt\[\d+\]) = )");
  // Matches only when nothing follows "= " on the line, so the table's opening brace has to stand
  // on the next one.
  static const std::regex table_start(R"(^local (\w+) = $)");
  static const std::regex keyed(R"(^\t\[(-?\d+)\] = (.*)$)");
  static const std::regex reference(R"(^\t?(__rt_\d+|__rt\[\d+\]),?$)");

  ShippedFile file;
  file.bytes = text.str().size();
  enum class Section { kHead, kShared, kRows, kTail } section = Section::kHead;
  std::unordered_map<std::string, int> row_uses;
  long long position = 0;
  long long key = 0;
  std::string line;
  std::smatch match;
  while (std::getline(text, line)) {
    // getline drops the newline, which still counts towards the size.
    const size_t bytes = line.size() + 1;
    // Lines that start with a tab or a brace continue the statement above and leave the section as
    // it is.
    const bool statement = !line.empty() && line[0] != '\t' && line[0] != '}' && line[0] != '{';
    if (statement) {
      // Each statement ends the section before it; one that is neither a shared table nor the
      // dataset table counts as tail.
      section = Section::kTail;
      if (std::regex_search(line, shared_start)) {
        section = Section::kShared;
        ++file.shared_tables;
        if (line.starts_with("local")) ++file.named_shared_tables;
        // Opens a new sum, to which the block below adds this line and those that continue it.
        file.shared_text.push_back(0);
      } else if (std::regex_match(line, match, table_start) && match[1] == std::string(name)) {
        section = Section::kRows;
      }
    }
    if (section == Section::kShared) {
      // Exactly one tab, followed by neither another tab nor a closing brace, starts a new entry.
      file.shared_text.back() += bytes;
    } else if (section == Section::kRows && line.size() > 1 && line[0] == '\t' && line[1] != '\t' &&
               line[1] != '}') {
      std::string value = line.substr(1);
      if (std::regex_match(line, match, keyed)) {
        // `match` points into `line`, so `value` can be overwritten while it is still being read.
        key = std::stoll(match[1]);
        value = match[2];
      } else {
        // Entries without a written key are numbered as Lua does it, and keyed ones do not advance
        // the count: a plain entry, [9] and another plain entry get keys 1, 9 and 2.
        key = ++position;
      }
      ++file.rows;
      file.row_text[key] += bytes;
      // Matches only if the whole value is the name of a shared table, not a table that merely
      // contains one.
      if (std::regex_match(value, match, reference)) {
        ++row_uses[match[1]];
        file.shared_row[key] = match[1];
      }
    } else if (section == Section::kRows && line.size() > 1 && line[0] == '\t' && file.rows > 0) {
      // Deeper lines and the entry's closing brace add to the entry opened last.
      file.row_text[key] += bytes;
    }
  }
  // The section is still kHead only if the file had no statement at all; a dataset table without
  // entries gets past this with rows at 0.
  if (file.rows == 0 && section == Section::kHead) throw std::runtime_error(path + ": no rows");
  for (const auto& [table, uses] : row_uses) {
    // A table used as the row of one key is not counted. With uses of 3 and 1,
    // rows_under_several_keys is 1 and keys_on_shared_rows is 3.
    if (uses < 2) continue;
    ++file.rows_under_several_keys;
    file.keys_on_shared_rows += uses;
  }
  return file;
}

}  // namespace orvik::test
