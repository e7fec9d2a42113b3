#include "orvik/dataset/export.h"

#include <algorithm>
#include <map>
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
  Packer(lua::Context context, const Sheet& sheet) : context_(context), sheet_(sheet) {
    for (size_t i = 0; i < sheet.columns.size(); ++i) fields_.push_back({sheet.columns[i].name, i});
    std::ranges::sort(fields_, BeforeInMask, &Field::name);
  }

  std::string Write(std::string_view name) && {
    const Value defaults = PackDefaults();
    const Value rows = context_.NewTable();
    for (const SheetRow& row : sheet_.rows) rows.RawSet(row.key, PackRow(row));
    const FileWriter writer(name, pool_.Shared(context_));
    std::string text =
        writer.Head(rows) + writer.Tail(defaults, sheet_.hash, sheet_.masked) + writer.Return();
    writer.CheckCompiles(context_, text);
    return text;
  }

 private:
  struct Field {
    std::string_view name;
    size_t column = 0;
    TablePool::Item default_item;
    size_t default_readers = 0;
  };

  Value PackDefaults() {
    Value record = context_.NewTable();
    for (Field& field : fields_) {
      field.default_item = pool_.Add(sheet_.columns[field.column].default_value);
      pool_.CountUse(field.default_item);
      record.RawSet(field.name, field.default_item.value);
    }
    return record;
  }

  Value PackRow(const SheetRow& row) {
    const Value record = context_.NewTable(0, static_cast<int>(fields_.size()) + 1);
    std::vector<TablePool::Item> stored;
    std::vector<bool> given;
    for (Field& field : fields_) {
      TablePool::Item item = pool_.Add(row.cells[field.column]);
      given.push_back(item.signature != field.default_item.signature);
      if (given.back()) {
        record.RawSet(field.name, item.value);
        stored.push_back(std::move(item));
      } else if (++field.default_readers > 1) {
        pool_.CountUse(item);  // rows have it in common, though none of them stores it
      }
    }
    const std::string mask = EncodeMask(given);
    if (sheet_.masked) record.RawSet(kMaskKey, mask);
    TablePool::Item packed = pool_.AddRow(record, stored, mask);
    pool_.CountUse(packed);
    return std::move(packed.value);
  }

  lua::Context context_;
  const Sheet& sheet_;
  TablePool pool_;
  std::vector<Field> fields_;  // in mask order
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
