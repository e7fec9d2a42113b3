/*
 * Builds a new table with a reduced copy of each row of a dataset. One Trimmer serves the whole
 * call, so a field name judged in one row keeps its verdict for the next. Within a row, a field
 * first has to pass the exclusion test. What passes is copied at once, except that localized
 * columns are held back, if patterns are in use, until the rest of the row is written.
 */
#include "orvik/dataset/trim.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"
#include "orvik/dataset/rows.h"
#include "orvik/dataset/schema.h"
#include "orvik/lua/pattern.h"

namespace orvik::dataset {
namespace {

constexpr auto kAllSupportedLanguages = std::to_array<std::string_view>(
    {"chs", "cht", "eng", "tha", "rus", "kor", "jpn", "enu", "vietnam", "version", "cantonese"});

bool IsPattern(std::string_view key) { return key.starts_with(kLanguageLeadingTag); }

// From the first letter to the last "_", for a field whose name ends in a language code.
std::optional<std::string_view> BaseName(std::string_view field) {
  // "name_eng" gives "name", and "_name_eng" also gives "name", because the cut starts at the
  // first letter. "1_eng" gives nothing, as its first letter stands after the underscore.
  const size_t underscore = field.rfind('_');
  const auto first =
      static_cast<size_t>(std::ranges::find_if(field, base::IsAlpha) - field.begin());
  if (underscore == std::string_view::npos || first > underscore ||
      std::ranges::count(kAllSupportedLanguages, field.substr(underscore + 1)) == 0) {
    return std::nullopt;
  }
  return field.substr(first, underscore - first);
}

class Trimmer {
 public:
  Trimmer(lua::Context context, const std::vector<std::string>& exclude)
      : context_(context), exclude_(exclude), collapse_(std::ranges::any_of(exclude, IsPattern)) {}

  lua::Value Copy(const lua::Value& row) {
    lua::Value copy = context_.NewTable();
    std::map<std::string, lua::Value> localized;  // ordered, so that the same column always wins
    for (const auto& [key, value] : OwnFields(row).Entries()) {
      if (key.IsString() && Excludes(key.AsString())) continue;
      if (key.IsString() && collapse_ && BaseName(key.AsString())) {
        localized.emplace(key.AsString(), value);
      } else {
        copy.RawSet(key, value);
      }
    }
    // Written after the plain fields, so that "name_eng" replaces a "name" that the row also has.
    // Of "name_chs" and "name_eng", the second comes later in the map and stays.
    for (const auto& [column, value] : localized) copy.RawSet(*BaseName(column), value);
    return copy;
  }

 private:
  // Rows repeat the same few names, so each name meets the patterns once.
  bool Excludes(std::string_view field) {
    if (const auto known = verdicts_.find(field); known != verdicts_.end()) return known->second;
    const lua::Value lowered = context_.NewValue(base::AsciiLower(field));
    const bool excluded = std::ranges::any_of(exclude_, [&](const std::string& key) {
      if (!IsPattern(key)) return key == field;
      // Name and pattern are both lowered, while an exact name above is compared as it stands. A
      // pattern that matches without a capture excludes nothing.
      try {
        const auto match = lua::FindPattern(lowered, base::AsciiLower(key.substr(1)));
        return match && match->has_capture;
      } catch (const lua::ScriptError& error) {
        throw base::Error("TrimDataset: the exclude key \"{}\" is no pattern: {}", key,
                          error.what());
      }
    });
    verdicts_.emplace(field, excluded);
    return excluded;
  }

  lua::Context context_;
  // Held by reference, so the list must outlive the Trimmer.
  const std::vector<std::string>& exclude_;
  const bool collapse_;
  std::map<std::string, bool, std::less<>> verdicts_;
};

}  // namespace

lua::Value TrimDataset(const lua::Value& dataset, const std::vector<std::string>& exclude) {
  Trimmer trimmer(dataset.context(), exclude);
  lua::Value trimmed = dataset.context().NewTable();
  for (const auto& [key, row] : dataset.Entries()) {
    // Entries that are not tables are dropped from the result.
    if (row.IsTable()) trimmed.RawSet(key, trimmer.Copy(row));
  }
  return trimmed;
}

}  // namespace orvik::dataset
