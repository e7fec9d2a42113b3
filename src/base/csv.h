#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::base {

// The scripts' dialect: a row is one line, and control bytes are backslash escapes.

// The decoded fields of a line; nothing when a quoted field is not closed.
std::optional<std::vector<std::string>> ParseCsvLine(std::string_view line);

// A text as a field: escaped, and quoted when it is empty or holds a comma or a quote.
std::string CsvField(std::string_view text);

// The spreadsheets' dialect: no escapes, and a quoted cell may span lines. Takes a UTF-8 mark and
// any kind of line end.
class SpreadsheetReader {
 public:
  // `text` must outlive the reader; `source` names it in errors.
  SpreadsheetReader(std::string_view text, std::string source);

  // Reads the next record; false at the end. Throws on broken quoting.
  bool Next(std::vector<std::string>& cells);

  // The line, from 1, on which the last record began; past the end, the line after it.
  int line() const { return line_; }

 private:
  std::string ReadCell();

  std::string_view rest_;
  std::string source_;
  int line_ = 0;
  int next_line_ = 1;
};

}  // namespace orvik::base
