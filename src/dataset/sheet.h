#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/lua/context.h"

namespace orvik::dataset {

enum class CellType { kInt, kNumber, kText, kList };

struct Column {
  std::string name;
  CellType type = CellType::kInt;
  lua::Value default_value;
};

struct SheetRow {
  lua::Integer key = 0;
  std::vector<lua::Value> cells;  // one for each column
};

// A dataset as a designer edits it: every field of every row.
struct Sheet {
  bool masked = false;
  std::int32_t hash = 0;
  std::vector<Column> columns;
  std::vector<SheetRow> rows;  // in the order of their keys
};

// Throws base::Error as "source:line: field: what" for the first fault.
Sheet ParseSheet(lua::Context context, std::string_view text, const std::string& source);

}  // namespace orvik::dataset
