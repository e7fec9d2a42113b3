#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::dataset {

// The dataset file for a sheet's text. `source` is the sheet's path, whose stem names the dataset.
// Equal sheets give equal bytes, whatever the order of their rows and columns.
std::string ExportSheet(std::string_view text, const std::string& source);

// The folder that holds the regions' sheets, as `data/<region>/<family>/<dataset>.csv`.
inline constexpr std::string_view kSheetsFolder = "data";

// The sheet itself, or every sheet below a folder, in byte order. Throws when there is none.
std::vector<std::string> SheetFiles(const std::string& sheets);

// The region whose sheets folder holds a sheet at any depth, as the path names it (not resolved
// through links); empty for a sheet that lies elsewhere. Throws for a sheet directly in `data/`.
std::string SheetRegion(const std::string& sheet);

struct SheetTarget {
  std::string sheet;
  std::string region_folder;  // where its dataset file goes
};

// Exports sheets, and answers how many went into each region's folder. Nothing is written unless
// every sheet is sound and each makes a dataset file of its own, also where case does not count.
std::map<std::string, size_t> ExportSheets(const std::vector<SheetTarget>& sheets);

// Exports SheetFiles(sheets) into one region's folder, and answers how many.
size_t ExportSheets(const std::string& sheets, const std::string& region_folder);

}  // namespace orvik::dataset
