// Reads records from Lua table text by their Format.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "orvik/cutscene/events.h"
#include "orvik/cutscene/fields.h"
#include "orvik/cutscene/warn.h"
#include "orvik/lua/context.h"

namespace orvik::cutscene {

// A value of a file together with its place there, which every error and warning names.
class TableReader {
 public:
  // The table of a file that is "return" and one table. The file is parsed, never run. `source`
  // and `warn` must outlive the reader.
  TableReader(lua::Context context, std::string_view text, const std::string& source,
              const Warn& warn);

  void Read(bool& flag) const;
  void Read(int& number) const;
  void Read(double& number) const;
  void Read(std::string& text) const;
  void Read(Vec3& vector) const;
  void Read(Quat& rotation) const;
  void Read(Colour& colour) const;
  void Read(CurveKey& key) const;

  template <EnumType Enum>
  void Read(Enum& value) const {
    constexpr auto& kNames = Format<Enum>::kNames;
    const auto found = std::ranges::find(kNames, Text());
    if (found == kNames.end()) FailExpecting(fmt::format("one of {}", fmt::join(kNames, ", ")));
    value = static_cast<Enum>(found - kNames.begin());
  }

  template <typename T>
  void Read(std::optional<T>& value) const {
    Read(value.emplace());
  }

  template <typename T>
  void Read(std::vector<T>& list) const {
    for (const TableReader& item : Items()) item.Read(list.emplace_back());
  }

  // An item of an unknown Type is passed over.
  template <typename... Kinds>
  void Read(std::vector<std::variant<Kinds...>>& list) const {
    for (const TableReader& item : Items()) {
      const std::string type = item.Member(kTypeField).Text();
      if (!(item.AppendIfOfType<Kinds>(type, list) || ...)) {
        item.WarnOf(fmt::format("unknown Type \"{}\"", type));
      }
    }
  }

  template <RecordType Record>
  void Read(Record& record) const {
    std::vector<std::string_view> known;
    if constexpr (TypedRecord<Record>) known.push_back(kTypeField);
    ForEachField<Record>([&](const auto& field) {
      known.push_back(field.name);
      const TableReader member = Member(field.name);
      if (field.optional && member.value_.IsNil()) return;
      member.Read(record.*field.member);
      const char* broken = field.rule ? field.rule(record.*field.member) : nullptr;
      if (broken) member.Fail(broken);
    });
    CheckKeys(known);
  }

 private:
  TableReader(const TableReader& parent, std::string path, lua::Value value);

  template <typename Kind, typename List>
  bool AppendIfOfType(const std::string& type, List& list) const {
    if (type != Format<Kind>::kType) return false;
    Read(std::get<Kind>(list.emplace_back(Kind())));
    return true;
  }

  std::string Text() const;
  std::vector<double> Numbers(size_t count) const;
  std::vector<TableReader> Items() const;
  TableReader Member(std::string_view name) const;
  void CheckKeys(const std::vector<std::string_view>& known) const;

  std::string Message(std::string_view problem) const;
  void WarnOf(std::string_view problem) const;
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void FailExpecting(std::string_view wanted) const;

  const std::string* source_;
  const Warn* warn_;
  std::string path_;
  lua::Value value_;
};

// The record that a file's text returns. Throws base::Error as "source: path: what".
template <RecordType Record>
Record ReadRecord(std::string_view text, const std::string& source, const Warn& warn) {
  const lua::State state;
  Record record;
  TableReader(state, text, source, warn).Read(record);
  return record;
}

}  // namespace orvik::cutscene
