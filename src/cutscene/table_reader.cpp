/*
 * Checks Lua values and turns them into typed ones, naming the place of whatever does not fit. The
 * public constructor parses the text once; Items and Member then make child readers that share its
 * source and warning callback by pointer and carry a longer path. Vectors, rotations, colours and
 * curve keys go through Numbers, so a bad element is reported at its own place before the count is
 * checked. Wrong types and values throw, while unknown fields only warn.
 */
#include "orvik/cutscene/table_reader.h"

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "orvik/base/error.h"
#include "orvik/base/number_text.h"
#include "orvik/dataset/text_parser.h"

namespace orvik::cutscene {
namespace {

// Text is quoted so that an error can tell the string "5" from the number 5.
std::string Describe(const lua::Value& value) {
  if (value.IsNil()) return "nothing";
  if (value.IsTable()) return "a table";
  return value.IsString() ? fmt::format("\"{}\"", value.AsString()) : value.ToText();
}

}  // namespace

TableReader::TableReader(lua::Context context, std::string_view text, const std::string& source,
                         const Warn& warn)
    : source_(&source), warn_(&warn) {
  dataset::TextParser parser(context, text, source);
  parser.Expect("return");
  value_ = parser.ReadValue();
  parser.Accept(";");
  parser.ExpectEnd();
}

TableReader::TableReader(const TableReader& parent, std::string path, lua::Value value)
    : source_(parent.source_),
      warn_(parent.warn_),
      path_(std::move(path)),
      value_(std::move(value)) {}

void TableReader::Read(bool& flag) const {
  if (!value_.IsBoolean()) FailExpecting("true or false");
  flag = static_cast<bool>(value_);
}

void TableReader::Read(int& number) const {
  using Limits = std::numeric_limits<int>;
  const double read = value_.IsNumber() ? value_.AsNumber() : std::nan("");
  // The range is tested on the double, since converting one outside int's range is undefined;
  // 2147483647 passes and 2147483648 does not.
  if (!base::IsWhole(read) || read < Limits::min() || read > Limits::max()) {
    FailExpecting("a whole number of 32 bits");
  }
  number = static_cast<int>(read);
}

void TableReader::Read(double& number) const {
  if (!value_.IsNumber()) FailExpecting("a number");
  number = value_.AsNumber();
}

void TableReader::Read(std::string& text) const { text = Text(); }

void TableReader::Read(Vec3& vector) const {
  const std::vector<double> n = Numbers(3);
  vector = {n[0], n[1], n[2]};
}

void TableReader::Read(Quat& rotation) const {
  const std::vector<double> n = Numbers(4);
  rotation = Quat(n[3], n[0], n[1], n[2]);  // GLM takes w first
}

void TableReader::Read(Colour& colour) const {
  const std::vector<double> n = Numbers(4);
  colour = {n[0], n[1], n[2], n[3]};
}

void TableReader::Read(CurveKey& key) const {
  const std::vector<double> n = Numbers(5);
  key = {n[0], n[1], n[2], n[3], n[4]};
}

std::string TableReader::Text() const {
  if (!value_.IsString()) FailExpecting("a string");
  return std::string(value_.AsString());
}

std::vector<double> TableReader::Numbers(size_t count) const {
  std::vector<double> numbers;
  Read(numbers);
  if (numbers.size() != count) {
    Fail(fmt::format("expected {} numbers, got {}", count, numbers.size()));
  }
  return numbers;
}

std::vector<TableReader> TableReader::Items() const {
  if (!value_.IsTable()) FailExpecting("a list");
  std::vector<TableReader> items;
  for (lua::Value& item : value_.List()) {
    items.push_back({*this, fmt::format("{}[{}]", path_, items.size() + 1), std::move(item)});
  }
  // A value like {1, 2, x = 3} has two items but three entries, so it is refused instead of losing
  // x.
  if (items.size() != value_.Entries().size()) Fail("a list cannot have named fields or gaps");
  return items;
}

TableReader TableReader::Member(std::string_view name) const {
  if (!value_.IsTable()) FailExpecting("a record");
  // A missing field gives a reader holding nil, not an error: the record's Read skips it if
  // optional, and otherwise the error names its path.
  return {*this, fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", name), value_.RawGet(name)};
}

void TableReader::CheckKeys(const std::vector<std::string_view>& known) const {
  std::set<std::string> unknown;  // sorted, since the interpreter's order changes from run to run
  for (const lua::Entry& entry : value_.Entries()) {
    if (!entry.key.IsString()) Fail("a record cannot have list items");
    if (std::ranges::count(known, entry.key.AsString()) == 0) unknown.emplace(entry.key.AsString());
  }
  // Warnings wait until the scan is over, so a list item throws before any of them; `tint` in
  // `objects[2]` is named `objects[2].tint`.
  for (const std::string& name : unknown) Member(name).WarnOf("unknown field");
}

std::string TableReader::Message(std::string_view problem) const {
  return fmt::format("{}: {}{}{}", *source_, path_, path_.empty() ? "" : ": ", problem);
}

void TableReader::WarnOf(std::string_view problem) const { (*warn_)(Message(problem)); }

void TableReader::Fail(std::string_view problem) const {
  // The message is an argument and not the format, as braces in a quoted text would otherwise be
  // taken for placeholders.
  throw base::Error("{}", Message(problem));
}

void TableReader::FailExpecting(std::string_view wanted) const {
  Fail(fmt::format("expected {}, got {}", wanted, Describe(value_)));
}

}  // namespace orvik::cutscene
