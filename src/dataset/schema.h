#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::dataset {

// Entries of a loaded dataset that are no rows.
inline constexpr std::string_view kNameKey = "__name";
inline constexpr std::string_view kSourceFileKey = "__sourcefile";

// The entry of a masked row that is no field.
inline constexpr std::string_view kMaskKey = "__mask";

// Begins a reference into the text table ("@1234"), and a pattern in an exclude list.
inline constexpr char kLanguageLeadingTag = '@';

struct SchemaField {
  std::string name;
  bool is_table = false;
};

// In [0, 2147483647), and the same on every platform.
std::int32_t HashString(std::string_view text);

// The order of a mask's bits: by lower-cased name, and by the name itself where those are equal.
bool BeforeInMask(std::string_view left, std::string_view right);

// The `__hash` of a schema, whatever the order of `fields`.
std::int32_t SchemaHash(std::vector<SchemaField> fields);

// The `__mask` of a row. `given` says, in mask order, which fields the row stores.
std::string EncodeMask(const std::vector<bool>& given);

}  // namespace orvik::dataset
