/*
 * Turns the CSV text of a sheet into a Sheet, or throws at the first fault. ParseSheet first turns
 * away text in another encoding or with other separators, then SheetParser reads the lines masked,
 * hash, field, type and default in that order, and the rows after them. Each step needs the ones
 * before: the fields tell how many cells a line must have, and the types tell how to read them.
 * The steps share `cells_`, which holds one line at a time.
 */
#include "orvik/dataset/sheet.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "orvik/base/bytes.h"
#include "orvik/base/csv.h"
#include "orvik/base/error.h"
#include "orvik/base/number_text.h"
#include "orvik/dataset/nesting.h"
#include "orvik/dataset/schema.h"
#include "orvik/dataset/text_parser.h"

namespace orvik::dataset {
namespace {

constexpr std::string_view kRemarksColumn = "#";
// In the order of CellType, since ReadTypes casts the position found here: "text" at 2 becomes
// kText.
constexpr auto kTypeNames = std::to_array<std::string_view>({"int", "number", "text", "list"});

// A dataset file holds a list inside its row, which it holds inside the dataset.
constexpr size_t kDeepestList = kMaxNesting - 2;

constexpr std::string_view kHowToSave =
    "save it from the spreadsheet as \"CSV UTF-8\", with commas as separators";

bool IsBlank(const std::string& cell) { return base::Strip(cell).empty(); }

// A cell in quotes for an error line, cut short after some 60 bytes (not inside a character).
std::string Quoted(std::string_view cell) {
  constexpr size_t kLongest = 60;
  if (cell.size() <= kLongest) return fmt::format("\"{}\"", cell);
  size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) --cut;
  return fmt::format("\"{}\"... ({} bytes)", cell.substr(0, cut), cell.size());
}

// The line of the first byte that does not belong to UTF-8 text, or 0 when all do.
int FirstLineNotUtf8(std::string_view text) {
  int line = 1;
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') ++line;
    const size_t length = byte < 0x80                   ? 1
                          : byte >= 0xC2 && byte < 0xE0 ? 2
                          : byte >= 0xE0 && byte < 0xF0 ? 3
                          : byte >= 0xF0 && byte < 0xF5 ? 4
                                                        : 0;
    // A length of 0 stands for a byte that can begin no character: a stray continuation byte,
    // 0xC0, 0xC1, or 0xF5 and up. The second test catches a character that the end of the text
    // cuts off.
    if (length == 0 || i + length > text.size()) return line;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return line;
    }
    const auto second = static_cast<unsigned char>(length > 1 ? text[i + 1] : 0x80);
    // Overlong forms, the halves of UTF-16 pairs, and numbers past U+10FFFF.
    if ((byte == 0xE0 && second < 0xA0) || (byte == 0xED && second >= 0xA0) ||
        (byte == 0xF0 && second < 0x90) || (byte == 0xF4 && second >= 0x90)) {
      return line;
    }
    i += length;
  }
  return 0;
}

int LineAt(std::string_view text, size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Says how to save a sheet that a spreadsheet wrote in another encoding, or with other separators.
void RequireUtf8WithCommas(std::string_view text, const std::string& source) {
  // A sheet begins with "masked", whose letters UTF-16 puts beside zero bytes.
  const bool utf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
                     (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'));
  if (utf16) throw base::Error("{}: the sheet is saved as UTF-16 text; {}", source, kHowToSave);
  // Comes after the UTF-16 test, because UTF-16 text is full of zero bytes and would get the wrong
  // advice here.
  if (const size_t zero = text.find('\0'); zero != text.npos) {
    throw base::Error("{}:{}: the sheet holds a zero byte (NUL), which no cell may hold; remove it",
                      source, LineAt(text, zero));
  }
  std::string_view first = text.substr(0, text.find('\n'));
  if (first.starts_with(base::kUtf8Mark)) first.remove_prefix(base::kUtf8Mark.size());
  if (first.starts_with('"')) first.remove_prefix(1);  // and the quote that closes the cell
  // Stays empty when the sheet does not begin with "masked"; ReadMasked then reports the heading.
  const std::string_view after =
      first.starts_with("masked") ? first.substr(first.starts_with("masked\"") ? 7 : 6) : "";
  for (const auto& [separator, name] : {std::pair(';', "semicolons"), std::pair('\t', "tabs")}) {
    if (after.starts_with(separator)) {
      throw base::Error("{}:1: masked: the cells are separated by {}; {}", source, name,
                        kHowToSave);
    }
  }
  // Comes last, since the marks that begin UTF-16 text are not UTF-8 either and would be reported
  // as Latin-1.
  if (const int line = FirstLineNotUtf8(text)) {
    throw base::Error("{}:{}: the sheet is not UTF-8 text (Latin-1, perhaps); {}", source, line,
                      kHowToSave);
  }
}

// The interpreter reads -9223372036854775808 as a float, since 9223372036854775808 is no integer.
// In a sheet it means the lowest integer, as in an int cell, which the hexadecimal form reads as.
std::string LowestIntegerInHex(std::string_view cell) {
  constexpr std::string_view kDecimal = "-9223372036854775808";
  // Such a byte on either side means that the digits belong to something longer:
  // "-9223372036854775808.5" stays as it is.
  const auto ends_number = [](char c) { return base::IsNameByte(c) || c == '.'; };
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    const char c = cell[i];
    if (c == '"' || c == '\'') {  // a string, copied as it is
      size_t end = i + 1;
      while (end < cell.size() && cell[end] != c) end += cell[end] == '\\' ? 2 : 1;
      // When the closing quote is missing, `end` lies past the last byte: substr then copies what
      // is left, and the outer loop ends.
      out += cell.substr(i, end + 1 - i);
      i = end;
    } else if (cell.substr(i).starts_with(kDecimal) && (i == 0 || !ends_number(cell[i - 1])) &&
               (i + kDecimal.size() == cell.size() || !ends_number(cell[i + kDecimal.size()]))) {
      out += "-0x8000000000000000";
      i += kDecimal.size() - 1;
    } else {
      out += c;
    }
  }
  return out;
}

// A plain value counts 0, {} counts 1 and {{1},2} counts 2.
size_t ListDepth(const lua::Value& value) {
  if (!value.IsTable()) return 0;
  size_t deepest = 0;
  for (const lua::Entry& entry : value.Entries()) {
    deepest = std::max(deepest, ListDepth(entry.value));
  }
  return deepest + 1;
}

// Reads one sheet and is then spent, as Parse moves the result out. It keeps a reference to
// `source`, which must outlive it.
class SheetParser {
 public:
  SheetParser(lua::Context context, std::string_view text, const std::string& source)
      : context_(context), source_(source), reader_(text, source) {}

  Sheet Parse() && {
    ReadMasked();
    const lua::Integer pinned_hash = WholeNumber("hash", ReadSetting("hash"));
    // Kept for the error below, because the hash can only be checked once the types are read, and
    // by then the reader stands two lines further on.
    const int hash_line = reader_.line();
    ReadFields();
    ReadTypes();
    if (sheet_.hash != pinned_hash) {
      throw base::Error("{}:{}: hash: the sheet says {}, but its fields give {}", source_,
                        hash_line, pinned_hash, sheet_.hash);
    }
    ReadDefaults();
    ReadRows();
    return std::move(sheet_);
  }

 private:
  void ReadHeading(std::string_view label) {
    if (!reader_.Next(cells_)) Fail(label, "this heading line is missing");
    if (base::Strip(cells_[0]) != label) {
      Fail(label, fmt::format("expected this heading line, got {}", Quoted(cells_[0])));
    }
  }

  std::string_view ReadSetting(std::string_view label) {
    ReadHeading(label);
    if (cells_.size() < 2) Fail(label, "the value is missing");
    return base::Strip(cells_[1]);
  }

  void ReadMasked() {
    const std::string flag = base::AsciiLower(ReadSetting("masked"));  // spreadsheets write TRUE
    if (flag != "true" && flag != "false") FailCell("masked", "true or false", cells_[1]);
    sheet_.masked = flag == "true";
  }

  void ReadFields() {
    // The heading is not blank, so dropping the blank cells at the end stops there at the latest.
    // It must come before the search for the remarks column, which spreadsheets may follow with
    // empty cells.
    ReadHeading("field");
    while (IsBlank(cells_.back())) cells_.pop_back();
    has_remarks_ = base::Strip(cells_.back()) == kRemarksColumn;
    if (has_remarks_) cells_.pop_back();
    // The views point into `cells_`, so no line may be read while this set is in use.
    std::unordered_set<std::string_view> seen;
    for (size_t i = 1; i < cells_.size(); ++i) {
      const std::string_view name = base::Strip(cells_[i]);
      if (name.empty()) Fail(fmt::format("column {}", i + 1), "the field has no name");
      if (name == kRemarksColumn) Fail(name, "the remarks must be the last column");
      if (name.starts_with("__")) Fail(name, "names that begin with \"__\" are reserved");
      if (!seen.insert(name).second) Fail(name, "duplicate field");
      // Column i therefore stands in cell i + 1 of every later line, as cell 0 holds the heading
      // or the key.
      sheet_.columns.push_back({.name = std::string(name)});
    }
  }

  void ReadTypes() {
    ReadHeading("type");
    CheckWidth();
    std::vector<SchemaField> schema;
    for (size_t i = 0; i < sheet_.columns.size(); ++i) {
      Column& column = sheet_.columns[i];
      const auto* found = std::ranges::find(kTypeNames, base::Strip(cells_[i + 1]));
      if (found == kTypeNames.end()) {
        FailCell(column.name, "int, number, text or list", cells_[i + 1]);
      }
      column.type = static_cast<CellType>(found - kTypeNames.begin());
      // The hash sees only whether a field is a list. Turning an int column into a number column
      // keeps the sheet's hash valid; turning it into a list column may not.
      schema.push_back({column.name, column.type == CellType::kList});
    }
    sheet_.hash = SchemaHash(std::move(schema));
  }

  void ReadDefaults() {
    ReadHeading("default");
    // Defaults pass the same checks as the cells of a row, so a default that does not fit its
    // column's type is refused.
    std::vector<lua::Value> defaults = Cells();
    for (size_t i = 0; i < defaults.size(); ++i) {
      sheet_.columns[i].default_value = std::move(defaults[i]);
    }
  }

  void ReadRows() {
    std::unordered_map<lua::Integer, int> line_of_key;
    int blank_line = 0;
    while (reader_.Next(cells_)) {
      if (std::ranges::all_of(cells_, IsBlank)) {
        // Blank lines may end a sheet but not divide it. The first one is remembered so that a row
        // after it can name the line where the gap began.
        if (blank_line == 0) blank_line = reader_.line();
        continue;
      }
      if (blank_line != 0) Fail("key", fmt::format("a row after the blank line {}", blank_line));
      const lua::Integer key = WholeNumber("key", cells_[0]);
      // emplace leaves an earlier entry alone, so `first` still holds the line where the key was
      // first met.
      if (const auto [first, is_new] = line_of_key.emplace(key, reader_.line()); !is_new) {
        Fail("key", fmt::format("duplicate key {}, first on line {}", key, first->second));
      }
      sheet_.rows.push_back({key, Cells()});
    }
    std::ranges::sort(sheet_.rows, {}, &SheetRow::key);
  }

  void CheckWidth() const {
    // One cell for the key and one for each field. With three fields the width is 4, and a row of
    // two cells is reported at columns[1], the first field it lacks.
    const size_t width = sheet_.columns.size() + 1;
    if (cells_.size() < width) {
      Fail(sheet_.columns[cells_.size() - 1].name, "the row is short: it ends before this field");
    }
    // The remarks stand right after the last field, at index `width`, and may hold anything or be
    // missing. Other cells past the fields must be blank, since a value there has no field to go
    // to.
    for (size_t i = has_remarks_ ? width + 1 : width; i < cells_.size(); ++i) {
      if (!IsBlank(cells_[i])) {
        FailCell(fmt::format("column {}", i + 1), "no more cells", cells_[i]);
      }
    }
  }

  std::vector<lua::Value> Cells() const {
    CheckWidth();
    std::vector<lua::Value> values;
    values.reserve(sheet_.columns.size());
    for (size_t i = 0; i < sheet_.columns.size(); ++i) {
      values.push_back(Cell(sheet_.columns[i], cells_[i + 1]));
    }
    return values;
  }

  lua::Value Cell(const Column& column, std::string_view cell) const {
    if (column.type == CellType::kInt) return lua::Value(WholeNumber(column.name, cell));
    if (column.type == CellType::kNumber) return Number(column.name, cell);
    if (column.type == CellType::kList) return List(column.name, cell);
    // Text is kept exactly as written, with the spaces around it, unlike the other types.
    return context_.NewValue(cell);
  }

  lua::Integer WholeNumber(std::string_view field, std::string_view cell) const {
    const std::optional<lua::Integer> number = base::ParseInteger(base::Strip(cell));
    if (!number) FailCell(field, "a whole number", cell);
    return *number;
  }

  lua::Value Number(std::string_view field, std::string_view cell) const {
    // Tried first so that 3 stays an integer rather than becoming 3.0, and so that large integers
    // keep all their digits, which a double would round past 2^53.
    if (base::ParseInteger(base::Strip(cell))) return lua::Value(WholeNumber(field, cell));
    const std::optional<double> number = base::ParseNumber(base::Strip(cell));
    if (!number) FailCell(field, "a number", cell);
    return lua::Value(*number);
  }

  lua::Value List(std::string_view field, std::string_view cell) const {
    // ParseValue is called only for text that begins as a table, so a bare number or string in a
    // list column gets this message.
    if (!base::Strip(cell).starts_with('{')) FailCell(field, "a list such as {1,2} or {}", cell);
    lua::Value list;
    try {
      list = ParseValue(context_, LowestIntegerInHex(cell));
    } catch (const base::Error& error) {
      // Thrown again through Fail because the parser's own message knows neither the sheet's line
      // nor the field.
      Fail(field, fmt::format("in the list {}: {}", Quoted(cell), error.what()));
    }
    if (ListDepth(list) > kDeepestList) {
      Fail(field, fmt::format("lists may nest {} deep in a dataset file, this one {}", kDeepestList,
                              ListDepth(list)));
    }
    return list;
  }

  [[noreturn]] void FailCell(std::string_view field, std::string_view expected,
                             std::string_view cell) const {
    Fail(field, fmt::format("expected {}, got {}", expected, Quoted(cell)));
  }

  // Names the line read last. A fault found on an earlier line must build its own error, as Parse
  // does for the hash.
  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
    throw base::Error("{}:{}: {}: {}", source_, reader_.line(), field, problem);
  }

  lua::Context context_;
  const std::string& source_;
  base::SpreadsheetReader reader_;
  std::vector<std::string> cells_;  // of the current line
  // Set by ReadFields, and needed by CheckWidth from the type line on.
  bool has_remarks_ = false;
  Sheet sheet_;
};

}  // namespace

Sheet ParseSheet(lua::Context context, std::string_view text, const std::string& source) {
  // Must run before the parser, which would otherwise report a wrong separator or encoding as a
  // bad heading or cell.
  RequireUtf8WithCommas(text, source);
  return SheetParser(context, text, source).Parse();
}

}  // namespace orvik::dataset
