/*
 * Reads two comma-separated dialects with one pair of scanners, TakeQuoted and TakeUntil, which
 * cut what they consume from the front of the view they are given. ParseCsvLine undoes the escapes
 * that CsvField writes, whereas SpreadsheetReader leaves backslashes alone and moves on by one
 * record with each call of Next, counting lines for its errors.
 */
#include "orvik/base/csv.h"

#include <algorithm>
#include <utility>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"

namespace orvik::base {
namespace {

constexpr size_t kNone = std::string_view::npos;
// Paired by index with kEscapeLetters, so both must keep the same order and length.
constexpr std::string_view kEscapedBytes = "\n\t\r\a\b\v\f\\";
constexpr std::string_view kEscapeLetters = "ntrabvf\\";

// Consumes a quoted field, both quotes included. Nothing when it is not closed.
std::optional<std::string> TakeQuoted(std::string_view& rest) {
  std::string text;
  while (true) {
    const size_t quote = rest.find('"', 1);
    if (quote == kNone) return std::nullopt;
    text += rest.substr(1, quote - 1);
    rest.remove_prefix(quote + 1);
    if (!rest.starts_with('"')) return text;
    // The second quote of a pair is still at the front and serves as the next round's opening
    // quote: "a""b" yields a, a quote, then b.
    text += '"';
  }
}

// Consumes the bytes before the first of `stops`.
std::string_view TakeUntil(std::string_view& rest, std::string_view stops) {
  const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
  rest.remove_prefix(taken.size());
  return taken;
}

std::string Unescape(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool backslash = text[i] == '\\' && i + 1 < text.size();
    const size_t escape = backslash ? kEscapeLetters.find(text[i + 1]) : kNone;
    if (escape == kNone) {
      // An unknown escape or a final backslash stays as it is.
      result += text[i];
    } else {
      result += kEscapedBytes[escape];
      ++i;
    }
  }
  return result;
}

}  // namespace

std::optional<std::vector<std::string>> ParseCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  while (true) {
    if (line.starts_with('"')) {
      const std::optional<std::string> text = TakeQuoted(line);
      if (!text) return std::nullopt;
      fields.push_back(Unescape(*text));
      TakeUntil(line, ",");
    } else {
      fields.push_back(Unescape(TakeUntil(line, ",")));
    }
    // The line is now empty or at a comma. After "a," another round meets an empty view and adds
    // the empty last field.
    if (line.empty()) return fields;
    line.remove_prefix(1);
  }
}

std::string CsvField(std::string_view text) {
  std::string field;
  for (const char c : text) {
    if (const size_t escape = kEscapedBytes.find(c); escape != kNone) {
      field += {'\\', kEscapeLetters[escape]};
    } else {
      field.append(c == '"' ? 2 : 1, c);
    }
  }
  return text.empty() || text.find_first_of(",\"") != kNone ? '"' + field + '"' : field;
}

SpreadsheetReader::SpreadsheetReader(std::string_view text, std::string source)
    : rest_(text), source_(std::move(source)) {
  if (rest_.starts_with(kUtf8Mark)) rest_.remove_prefix(kUtf8Mark.size());
}

bool SpreadsheetReader::Next(std::vector<std::string>& cells) {
  cells.clear();
  // Kept before any cell is read, since ReadCell moves next_line_ past the line breaks inside
  // quotes.
  line_ = next_line_;
  if (rest_.empty()) return false;
  cells.push_back(ReadCell());
  while (rest_.starts_with(',')) {
    rest_.remove_prefix(1);
    cells.push_back(ReadCell());
  }
  // Tried in this order, so that CR, LF and CR LF each end one record.
  if (rest_.starts_with('\r')) rest_.remove_prefix(1);
  if (rest_.starts_with('\n')) rest_.remove_prefix(1);
  ++next_line_;
  return true;
}

std::string SpreadsheetReader::ReadCell() {
  constexpr std::string_view kCellEnds = ",\r\n";
  if (!rest_.starts_with('"')) return std::string(TakeUntil(rest_, kCellEnds));

  std::optional<std::string> cell = TakeQuoted(rest_);
  // next_line_ does not count this cell's line breaks yet, so the error names the line where the
  // cell opens; the error below names that of its closing quote.
  if (!cell) throw Error("{}:{}: a quoted cell is not closed", source_, next_line_);
  next_line_ += static_cast<int>(std::ranges::count(*cell, '\n'));
  if (!Strip(TakeUntil(rest_, kCellEnds)).empty()) {
    throw Error("{}:{}: text after a closing quote", source_, next_line_);
  }
  return std::move(*cell);
}

}  // namespace orvik::base
