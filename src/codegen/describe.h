#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orvik/codegen/reader.h"
#include "orvik/lua/value.h"

namespace orvik::codegen {

struct ReaderOptions {
  std::optional<std::string> class_name;  // by default made from the dataset's name
  bool hold_id = false;
  Cache cache;
  std::optional<std::string> name_field;  // in any letter case
};

struct Description {
  std::optional<Reader> reader;
  std::vector<std::string> notices;  // for the user; without a reader, the last one says why
};

// Scans a loaded dataset. The fields are those of its fullest row, so a field that this row leaves
// to the default is missed; see WithWholeRows. Throws for a dataset without `__name` and for an
// unusable class name.
Description DescribeReader(const lua::Value& dataset, const ReaderOptions& options);

// A copy of a loaded dataset whose rows hold their defaults themselves. Its description has every
// field of the schema, even when the dataset has no rows.
lua::Value WithWholeRows(const lua::Value& dataset);

}  // namespace orvik::codegen
