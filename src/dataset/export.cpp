#include "orvik/dataset/export.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/dataset/file_reader.h"
#include "orvik/dataset/file_writer.h"
#include "orvik/dataset/schema.h"
#include "orvik/dataset/sheet.h"
#include "orvik/dataset/table_pool.h"

namespace orvik::dataset {
namespace {

using lua::Value;

// Turns a sheet into the tables that its file stores.
class Packer {
 public:
  Packer(lua::Context context, const Sheet& sheet)
      : context_(context), sheet_(sheet), pool_(context), mask_order_(sheet.columns.size()) {
    std::iota(mask_order_.begin(), mask_order_.end(), 0);
    std::ranges::sort(mask_order_, BeforeInMask, [&sheet](size_t column) -> std::string_view {
      return sheet.columns[column].name;
    });
  }

  std::string Write(std::string_view name) && {
    const Value defaults = PackDefaults();
    const Value rows = context_.NewTable();
    for (const SheetRow& row : sheet_.rows) rows.RawSet(row.key, PackRow(row));
    const FileWriter writer(name, pool_.Shared());
    return writer.Head(rows) + writer.Tail(defaults, sheet_.hash, sheet_.masked) + writer.Return();
  }

 private:
  Value Pooled(const Value& cell) {
    return cell.IsTable() ? pool_.Intern(cell, TablePool::Role::kList) : cell;
  }

  Value PackDefaults() {
    Value record = context_.NewTable();
    defaults_.resize(sheet_.columns.size());
    for (const size_t column : mask_order_) {
      const Value& value = defaults_[column] = Pooled(sheet_.columns[column].default_value);
      record.RawSet(sheet_.columns[column].name, value);
      if (value.IsTable()) pool_.CountUse(value);
    }
    return record;
  }

  Value PackRow(const SheetRow& row) {
    Value record = context_.NewTable();
    std::vector<bool> given;
    for (const size_t column : mask_order_) {
      const Value value = Pooled(row.cells[column]);
      given.push_back(value != defaults_[column]);
      if (given.back()) record.RawSet(sheet_.columns[column].name, value);
    }
    if (sheet_.masked) record.RawSet(kMaskKey, EncodeMask(given));
    record = pool_.Intern(record, TablePool::Role::kRow);
    pool_.CountUse(record);
    return record;
  }

  lua::Context context_;
  const Sheet& sheet_;
  TablePool pool_;
  std::vector<size_t> mask_order_;
  std::vector<Value> defaults_;
};

std::vector<std::string> SheetFiles(const std::string& sheets) {
  if (base::IsFile(sheets)) return {sheets};
  std::vector<std::string> files = base::ListFiles(sheets, ".csv");
  if (files.empty()) throw base::Error("{}: neither a sheet nor a folder with sheets", sheets);
  for (std::string& file : files) file.insert(0, sheets.ends_with('/') ? sheets : sheets + "/");
  return files;
}

}  // namespace

std::string ExportSheet(std::string_view text, const std::string& source) {
  const lua::State state;
  const Sheet sheet = ParseSheet(state, text, source);
  try {
    return Packer(state, sheet).Write(base::FileStem(source));
  } catch (const base::Error& error) {
    throw base::Error("{}: {}", source, error.what());
  }
}

size_t ExportSheets(const std::string& sheets, const std::string& region_folder) {
  struct Output {
    std::string sheet;
    std::string text;
  };
  std::map<std::string, Output> outputs;
  for (const std::string& sheet : SheetFiles(sheets)) {
    const std::string name = base::FileStem(sheet);
    const auto [output, is_new] =
        outputs.try_emplace(name, Output{sheet, ExportSheet(base::ReadFile(sheet), sheet)});
    if (!is_new) {
      throw base::Error("{}: dataset {} already has the sheet {}", sheet, name,
                        output->second.sheet);
    }
  }
  for (const auto& [name, output] : outputs) {
    base::UpdateFile(DatasetFile(region_folder, name), output.text);
  }
  return outputs.size();
}

}  // namespace orvik::dataset
