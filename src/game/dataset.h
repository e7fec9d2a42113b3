#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/lua/context.h"

// Typed views of loaded datasets. They read the Lua tables in place and must not outlive the state.
namespace orvik::game {

// A row with its key. A field that the row leaves out reads as its default; one that is missing or
// of another type throws, naming dataset, key and field.
class Row {
 public:
  int key() const { return key_; }

  int Int(std::string_view field) const;
  lua::Integer Long(std::string_view field) const;  // for amounts past 32 bits
  double Number(std::string_view field) const;
  std::string Text(std::string_view field) const;
  std::vector<int> Ints(std::string_view field) const;
  std::vector<double> Numbers(std::string_view field) const;

  // A list of lists, each of at least `width` elements.
  std::vector<std::vector<int>> IntLists(std::string_view field, size_t width = 0) const;
  std::vector<std::vector<double>> NumberLists(std::string_view field, size_t width = 0) const;

  // Whether the dataset has such a field at all.
  bool Has(std::string_view field) const;

  // For a field whose value breaks a rule of its own.
  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

 private:
  friend class Dataset;
  Row(std::shared_ptr<const std::string> dataset_name, int key, lua::Value table);

  template <typename Convert>
  auto Read(std::string_view field, Convert convert) const;

  std::shared_ptr<const std::string> dataset_name_;
  int key_;
  lua::Value table_;
};

// A dataset or a selection from one, in the order of the keys unless it was sorted.
using Rows = std::span<const Row>;

class Dataset {
 public:
  // `table` is what either loader answers.
  explicit Dataset(const lua::Value& table);

  const std::string& name() const { return *name_; }
  size_t size() const { return rows_.size(); }
  const Row* begin() const { return rows_.data(); }
  const Row* end() const { return rows_.data() + rows_.size(); }

  std::optional<Row> Find(lua::Integer key) const;

 private:
  std::shared_ptr<const std::string> name_;
  std::vector<Row> rows_;
};

// The datasets of a region's folder, each read when it is first asked for.
class Region {
 public:
  Region(lua::Context context, std::string folder);

  // Null when the region has no dataset of that name.
  const Dataset* Find(std::string_view name);

  // Throws "no such dataset" instead.
  const Dataset& Get(std::string_view name);

 private:
  lua::Context context_;
  std::string folder_;
  std::map<std::string, Dataset, std::less<>> loaded_;
};

}  // namespace orvik::game
