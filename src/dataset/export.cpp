/*
 * Packs CSV sheets into Lua dataset files. ExportSheets works in two passes: the first checks
 * names, looks for clashes and builds all texts in memory, and the second writes them, so a bad
 * sheet stops the run before a file is touched. Each text comes from ExportSheet, which parses the
 * sheet in a Lua state of its own and gives it to a Packer. The Packer leaves out of each row the
 * cells that equal their column's default, and counts in its pool how often values are used.
 */
#include "orvik/dataset/export.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/dataset/file_writer.h"
#include "orvik/dataset/schema.h"
#include "orvik/dataset/sheet.h"
#include "orvik/dataset/table_pool.h"
#include "orvik/lua/package.h"

namespace orvik::dataset {
namespace {

using lua::Value;

// Turns a sheet into the tables that its file stores.
class Packer {
 public:
  Packer(lua::Context context, const Sheet& sheet) : context_(context), sheet_(sheet) {
    // Sorting the fields makes their order independent of the sheet's column order, so each keeps
    // the index of its column to find its cells.
    for (size_t i = 0; i < sheet.columns.size(); ++i) fields_.push_back({sheet.columns[i].name, i});
    std::ranges::sort(fields_, BeforeInMask, &Field::name);
  }

  std::string Write(std::string_view name) && {
    // Must come before the rows: PackRow compares each cell with the default items that are set
    // here.
    const Value defaults = PackDefaults();
    const Value rows = context_.NewTable();
    for (const SheetRow& row : sheet_.rows) rows.RawSet(row.key, PackRow(row));
    const FileWriter writer(name, pool_.Shared(context_));
    std::string text =
        writer.Head(rows) + writer.Tail(defaults, sheet_.hash, sheet_.masked) + writer.Return();
    writer.CheckLoads(context_, text, "the dataset file");
    return text;
  }

 private:
  struct Field {
    std::string_view name;
    size_t column = 0;
    TablePool::Item default_item;
    // Counts the rows that fall back on the default. The first adds no use to the pool, so with
    // three such rows the default has three uses: one from the defaults record and two from the
    // rows.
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
    // A row holds its mask only in a masked sheet, but the pool gets it either way: `stored` lists
    // items without saying which fields they belong to.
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

// Dots make folders, so an empty part would make a hidden file or one that another name makes too.
void RequireDatasetName(const std::string& sheet, std::string_view name) {
  if (std::ranges::any_of(base::Split(name, '.'),
                          [](std::string_view part) { return part.empty(); })) {
    throw base::Error("{}: \"{}\" is no dataset name: the parts between its dots must not be empty",
                      sheet, name);
  }
}

// The entries of folders, lower-cased, as they are looked at.
class CaseBlindFolders {
 public:
  // What already stands at `file` below `folder` where case does not count, under a name that
  // differs from it, such as `world_lv.lua` for `World_LV.lua`; empty when nothing does.
  std::string Twin(const std::string& folder, const std::string& file) {
    namespace fs = std::filesystem;
    fs::path at(folder);
    for (const fs::path& part : fs::path(file)) {
      const std::string& name = part.native();
      const auto& entries = Entries(at.native());
      const auto found = entries.find(base::AsciiLower(name));
      if (found == entries.end()) return "";
      for (const std::string& entry : found->second) {
        // A folder counts as well: for `World/Lv.lua` beside an existing `world` folder, the
        // answer is that folder, and nothing deeper is looked at.
        if (entry != name) return (at / entry).native();
      }
      at /= part;
    }
    return "";
  }

 private:
  const std::map<std::string, std::vector<std::string>>& Entries(const std::string& folder) {
    // A folder is listed once and remembered, which holds good because ExportSheets writes nothing
    // until after its last lookup.
    auto [found, is_new] = entries_.try_emplace(folder);
    std::error_code ignored;
    if (is_new) {
      // A folder that cannot be opened, such as one not made yet, leaves the list empty, so
      // nothing clashes there.
      for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().native();
        found->second[base::AsciiLower(name)].push_back(name);
      }
    }
    return found->second;
  }

  std::map<std::string, std::map<std::string, std::vector<std::string>>> entries_;
};

}  // namespace

std::string ExportSheet(std::string_view text, const std::string& source) {
  const lua::State state;
  const Sheet sheet = ParseSheet(state, text, source);
  // ParseSheet is given the source itself and stays outside; Packer knows only the stem, so its
  // errors get the path put in front here.
  try {
    return Packer(state, sheet).Write(base::FileStem(source));
  } catch (const base::Error& error) {
    throw base::Error("{}: {}", source, error.what());
  }
}

std::vector<std::string> SheetFiles(const std::string& sheets) {
  if (base::IsFile(sheets)) return {sheets};
  std::vector<std::string> files = base::ListFiles(sheets, ".csv");
  if (files.empty()) throw base::Error("{}: neither a sheet nor a folder with sheets", sheets);
  for (std::string& file : files) file.insert(0, sheets.ends_with('/') ? sheets : sheets + "/");
  return files;
}

std::string SheetRegion(const std::string& sheet) {
  namespace fs = std::filesystem;
  // Lexically, so that a region folder that is a link counts by its own name.
  std::error_code ignored;
  const fs::path folder = fs::absolute(sheet, ignored).lexically_normal().parent_path();
  const std::vector<fs::path> parts(folder.begin(), folder.end());
  // Goes from the innermost folder outwards. For /work/data/north/units/a.csv it passes `units`
  // and answers `north`, whose parent is `data`.
  for (size_t i = parts.size(); i-- > 1;) {
    if (parts[i - 1] == kSheetsFolder) return parts[i].string();
  }
  // Reached only if no `data` on the path has a folder below it; data/x/data/a.csv is already
  // settled as region x.
  if (!parts.empty() && parts.back() == kSheetsFolder) {
    throw base::Error("{}: a sheet directly in {}/ has no region; put it in {}/<region>/<family>/",
                      sheet, kSheetsFolder, kSheetsFolder);
  }
  return "";
}

std::map<std::string, size_t> ExportSheets(const std::vector<SheetTarget>& sheets) {
  struct Output {
    const SheetTarget* target = nullptr;
    std::string name;
    std::string file;  // below the region's folder
    std::string text;
  };
  // By folder and lower-cased file, since the workstations' file systems are blind to case.
  std::map<std::pair<std::string, std::string>, Output> outputs;
  CaseBlindFolders existing;
  for (const SheetTarget& target : sheets) {
    const std::string& sheet = target.sheet;
    const std::string name = base::FileStem(sheet);
    RequireDatasetName(sheet, name);
    const std::string file = lua::ModuleFileName(name);
    const auto key = std::pair(target.region_folder, base::AsciiLower(file));
    // Sheets with the same stem in different folders, or with stems that differ only in case, meet
    // at one key; the name tells which error to give.
    if (const auto found = outputs.find(key); found != outputs.end()) {
      const Output& first = found->second;
      if (first.name == name) {
        throw base::Error("{}: dataset {} already has the sheet {}", sheet, name,
                          first.target->sheet);
      }
      throw base::Error("{}: dataset {} makes the file {}, and the sheet {} makes {}{}", sheet,
                        name, file, first.target->sheet, first.file,
                        first.file == file ? "" : ": one file where case does not count");
    }
    // A file of exactly this name is no twin, being the one that the second pass updates.
    if (const std::string twin = existing.Twin(target.region_folder, file); !twin.empty()) {
      throw base::Error(
          "{}: dataset {} makes the file {}, and {} is there: one file where case does not count",
          sheet, name, file, twin);
    }
    outputs.emplace(key, Output{&target, name, file, ExportSheet(base::ReadFile(sheet), sheet)});
  }
  std::map<std::string, size_t> counts;
  for (const auto& [key, output] : outputs) {
    base::UpdateFile(key.first + "/" + output.file, output.text);
    ++counts[key.first];
  }
  return counts;
}

size_t ExportSheets(const std::string& sheets, const std::string& region_folder) {
  std::vector<SheetTarget> targets;
  for (std::string& sheet : SheetFiles(sheets))
    targets.push_back({std::move(sheet), region_folder});
  // All targets have the same folder, so its count is the total; SheetFiles throws when it finds
  // none, so it is at least 1.
  return ExportSheets(targets)[region_folder];
}

}  // namespace orvik::dataset
