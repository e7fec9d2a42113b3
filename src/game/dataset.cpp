/*
 * Wraps Lua tables in typed rows, datasets and a per-folder cache. Region reads a dataset on first
 * request and keeps it; Dataset turns its entries into Rows sorted by key; Row converts single
 * fields on demand. The typed accessors all go through Row::Read, which adds dataset, key and
 * field to a conversion's error. The conversions themselves therefore report just the bare
 * problem.
 */
#include "orvik/game/dataset.h"

#include <algorithm>
#include <utility>

#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/dataset/file_reader.h"
#include "orvik/dataset/schema.h"

namespace orvik::game {
namespace {

int ToInt(const lua::Value& value) {
  const lua::Integer integer = value.AsInteger();
  // 2147483648 is one too many for an int and throws here, where a bare cast would change the
  // value.
  if (!std::in_range<int>(integer)) throw base::Error("{} does not fit 32 bits", integer);
  return static_cast<int>(integer);
}

double ToDouble(const lua::Value& value) { return value.AsNumber(); }

// Makes a conversion of one value a conversion of a list of at least `width` of them.
template <typename Convert>
auto ListOf(Convert convert, size_t width = 0) {
  // The result is itself a conversion, so calls can be nested. ListOf(ListOf(ToInt, 2)) accepts
  // {{5, 1}, {7, 3, 9}} and throws on {{5}}; the width applies to the inner lists, and longer ones
  // pass.
  return [=](const lua::Value& list) {
    std::vector<decltype(convert(list))> result;
    for (const lua::Value& element : list.List()) result.push_back(convert(element));
    if (result.size() < width) {
      throw base::Error("expected {} elements in an entry, got {}", width, result.size());
    }
    return result;
  };
}

}  // namespace

Row::Row(std::shared_ptr<const std::string> dataset_name, int key, lua::Value table)
    : dataset_name_(std::move(dataset_name)), key_(key), table_(std::move(table)) {}

// The return type is deduced from the conversion, so this definition must stand above the
// accessors that call it.
template <typename Convert>
auto Row::Read(std::string_view field, Convert convert) const {
  const lua::Value value = table_.Get(field);
  if (value.IsNil()) Fail(field, "no such field");
  try {
    return convert(value);
  } catch (const base::Error& error) {
    Fail(field, error.what());
  }
}

int Row::Int(std::string_view field) const { return Read(field, ToInt); }

lua::Integer Row::Long(std::string_view field) const {
  return Read(field, [](const lua::Value& value) { return value.AsInteger(); });
}

double Row::Number(std::string_view field) const { return Read(field, ToDouble); }

std::string Row::Text(std::string_view field) const {
  return Read(field, [](const lua::Value& value) { return std::string(value.AsString()); });
}

std::vector<int> Row::Ints(std::string_view field) const { return Read(field, ListOf(ToInt)); }

std::vector<double> Row::Numbers(std::string_view field) const {
  return Read(field, ListOf(ToDouble));
}

std::vector<std::vector<int>> Row::IntLists(std::string_view field, size_t width) const {
  return Read(field, ListOf(ListOf(ToInt, width)));
}

std::vector<std::vector<double>> Row::NumberLists(std::string_view field, size_t width) const {
  return Read(field, ListOf(ListOf(ToDouble, width)));
}

bool Row::Has(std::string_view field) const { return !table_.Get(field).IsNil(); }

void Row::Fail(std::string_view field, std::string_view problem) const {
  throw base::Error("{}[{}].{}: {}", *dataset_name_, key_, field, problem);
}

Dataset::Dataset(const lua::Value& table)
    : name_(std::make_shared<const std::string>(table.RawGet(dataset::kNameKey).ToText())) {
  for (auto& [key, row] : table.Entries()) {
    // Skips entries that are not rows before looking at their keys, so the rule about integer keys
    // binds rows alone.
    if (!row.IsTable()) continue;
    if (!key.IsInteger() || !std::in_range<int>(key.AsInteger())) {
      throw base::Error("{}: the key {} is no 32-bit integer", *name_, key.ToText());
    }
    rows_.push_back(Row(name_, ToInt(key), std::move(row)));
  }
  // Find searches by halves and depends on this order.
  std::ranges::sort(rows_, {}, &Row::key);
}

// The key is compared at its full width, so one beyond 32 bits finds nothing instead of wrapping
// round to another row. The answer is a copy of the Row, which still refers to the same Lua table.
std::optional<Row> Dataset::Find(lua::Integer key) const {
  const auto found = std::ranges::lower_bound(rows_, key, {}, &Row::key);
  if (found == rows_.end() || found->key() != key) return std::nullopt;
  return *found;
}

Region::Region(lua::Context context, std::string folder)
    : context_(context), folder_(std::move(folder)) {}

const Dataset* Region::Find(std::string_view name) {
  // A dataset already loaded needs no look at the disk. Null stands for a file that is not there;
  // one that exists but cannot be read still throws from Get.
  const bool exists = loaded_.contains(name) || base::IsFile(dataset::DatasetFile(folder_, name));
  return exists ? &Get(name) : nullptr;
}

const Dataset& Region::Get(std::string_view name) {
  auto found = loaded_.find(name);
  if (found == loaded_.end()) {
    // Map nodes stay in place, so references handed out earlier survive later loads. If reading
    // throws, nothing is stored and the next call tries again.
    found = loaded_.emplace(name, Dataset(dataset::ReadDataset(context_, folder_, name))).first;
  }
  return found->second;
}

}  // namespace orvik::game
