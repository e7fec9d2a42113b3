#include "orvik/base/csv.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/base/number_text.h"
#include "orvik/lua/call.h"
#include "orvik/modules/openers.h"

namespace orvik::modules {
namespace {

// A file that cannot be read has no rows.
std::string ContentOf(const std::string& path) {
  try {
    return base::ReadFile(path);
  } catch (const base::Error&) {
    return {};
  }
}

lua::Value ParseRows(lua::Context context, std::string_view text, bool marked) {
  lua::Value rows = context.NewTable();
  if (text.size() < base::kUtf8Mark.size()) return rows;
  if (marked && !text.starts_with(base::kUtf8Mark)) throw base::Error("not a valid uf8 file!");
  if (marked) text.remove_prefix(base::kUtf8Mark.size());

  int number = 0;
  for (const std::string_view line : base::Split(text, '\n')) {
    if (base::Strip(line).empty()) break;
    ++number;
    const auto fields = base::ParseCsvLine(line);
    if (!fields) throw base::Error("parse error at line({}): {},", number, line);
    const lua::Value row = context.NewTable(static_cast<int>(fields->size()));
    for (const std::string& field : *fields) {
      const lua::Value string = context.NewValue(field);
      const lua::Value as_number = string.ToNumber();
      row.Append(as_number ? as_number : string);
    }
    rows.Append(row);
  }
  return rows;
}

std::string RowText(const lua::Value& row) {
  std::vector<std::string> fields;
  for (const lua::Value& field : row.List()) {
    if (field.IsString()) fields.push_back(base::CsvField(field.AsString()));
    if (field.IsNumber()) fields.push_back(base::NumberText(field.AsNumber()));
  }
  return fmt::format("{}", fmt::join(fields, ","));
}

void Load(lua::Call& call) {
  call.Return({ParseRows(call, ContentOf(std::string(call.String(1))), call.Flag(2))});
}

void Save(lua::Call& call) {
  const std::string path(call.String(1));
  std::vector<std::string> lines;
  for (const lua::Value& row : call.Table(2).List()) {
    if (!row.IsTable()) call.FailArgument(2, fmt::format("row {} is no table", lines.size() + 1));
    lines.push_back(RowText(row));
  }
  const std::string_view mark = call.Flag(3) ? base::kUtf8Mark : "";
  try {
    base::ReplaceFile(path, fmt::format("{}{}", mark, fmt::join(lines, "\n")));
  } catch (const base::Error& error) {
    call.Print(error.what());
    call.Return({nullptr, error.what()});
  }
}

}  // namespace

lua::Value OpenCsv(lua::Context context) {
  const lua::Module module(context.NewTable());
  module.Function("load", Load);
  module.Function("save", Save);
  return module.table();
}

}  // namespace orvik::modules
