#pragma once

#include <string>
#include <string_view>

namespace orvik::dataset {

// The dataset file for a sheet's text. `source` is the sheet's path, whose stem names the dataset.
// Equal sheets give equal bytes, whatever the order of their rows and columns.
std::string ExportSheet(std::string_view text, const std::string& source);

// Exports one sheet, or every sheet below a folder, into a region's folder, and answers how many.
// Nothing is written unless every sheet is sound.
size_t ExportSheets(const std::string& sheets, const std::string& region_folder);

}  // namespace orvik::dataset
