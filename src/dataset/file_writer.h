#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/base/number_text.h"
#include "orvik/lua/context.h"

namespace orvik::dataset {

// The interpreter allows a function 200 locals; the rest of a file needs ten.
inline constexpr size_t kMaxLocalVariableNum = 190;

// Tables that a file writes once, ahead of its rows, and then refers to by name.
struct SharedTables {
  // The name that the table at `position`, counted from 0, is written under.
  std::string NameAt(size_t position) const;

  std::vector<lua::Value> tables;  // each after those that it contains
  lua::Value names;                // a table from each of them to its name, or nil
  size_t local_limit = kMaxLocalVariableNum;
  std::string overflow_name = "__rt";  // the table that takes those past the limit
};

// The text of a dataset file, in the three pieces that follow one another: head, tail and return.
class FileWriter {
 public:
  FileWriter(std::string_view dataset_name, SharedTables shared,
             base::NumberFormat number_format = {});

  // The variable that holds the dataset: its name, changed where that would not do.
  const std::string& local_name() const { return local_name_; }

  // The shared tables and the rows; rows refer to shared tables only when `by_name`.
  std::string Head(const lua::Value& rows, bool by_name = true) const;

  // The defaults record, the row hooks and the dataset's tags.
  std::string Tail(const lua::Value& defaults, std::int32_t hash, bool masked) const;

  std::string Return() const;

  // Throws when either loader would refuse the finished text, so that it never replaces a file:
  // the interpreter, or the reference host's reader, which also refuses what the interpreter would
  // read as nil (a shared table named before it is written). `source` names the text in errors.
  void CheckLoads(lua::Context context, std::string_view file_text,
                  const std::string& source) const;

 private:
  std::string Text(const lua::Value& table, const lua::Value& names) const;

  SharedTables shared_;
  base::NumberFormat number_format_;
  std::string local_name_;
};

}  // namespace orvik::dataset
