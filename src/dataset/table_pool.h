#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "orvik/dataset/file_writer.h"
#include "orvik/lua/context.h"

namespace orvik::dataset {

// Makes equal tables one table, and finds those that are used more than once. Tables are looked up
// by their text, so the time is linear in what is put in.
class TablePool {
 public:
  // A row is given hooks when it loads, so it is never one table with a list.
  enum class Role { kList, kRow };

  explicit TablePool(lua::Context context);

  // The pool's table equal to `table`, which is `table` itself when there was none. The tables
  // inside it are replaced by the pool's.
  lua::Value Intern(const lua::Value& table, Role role);

  // Counts a use of one of the pool's tables from outside; those from inside count themselves.
  void CountUse(const lua::Value& table);

  SharedTables Shared() const;

 private:
  struct Member {
    lua::Value table;
    int uses = 0;
  };

  lua::Context context_;
  std::vector<Member> members_;  // each after the ones inside it
  std::unordered_map<const void*, size_t> by_identity_;
  std::unordered_map<std::string, size_t> by_text_;
  lua::Value short_names_;  // what stands for a list in the text of a table that holds it
};

}  // namespace orvik::dataset
