#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "orvik/dataset/file_writer.h"
#include "orvik/lua/context.h"

namespace orvik::dataset {

// Makes equal tables one table, and finds those that are used more than once. Tables are looked up
// by a signature of their contents, so the time is linear in what is put in.
class TablePool {
 public:
  // A value as the pool knows it. Two are written alike exactly when their signatures are equal.
  struct Item {
    lua::Value value;
    std::string signature;
    size_t member = 0;  // for a table: its place in the pool
  };

  // For a table, the pool's equal one, which is the table itself when there was none. The tables
  // inside it are replaced by the pool's.
  Item Add(const lua::Value& value);

  // The same for a row that holds `fields`, which `mask` names. A row is given hooks when it loads,
  // so it is never one table with a list.
  Item AddRow(const lua::Value& row, const std::vector<Item>& fields, std::string_view mask);

  // Counts a use from outside the pool's tables; those from inside count themselves.
  void CountUse(const Item& item);

  SharedTables Shared(lua::Context context) const;

 private:
  struct Member {
    lua::Value table;
    int uses = 0;
  };

  Item Admit(const lua::Value& table, std::string form, const std::vector<Item>& items);

  std::vector<Member> members_;  // each after the ones inside it
  std::unordered_map<std::string, size_t> by_contents_;
};

}  // namespace orvik::dataset
