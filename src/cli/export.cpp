#include "orvik/dataset/export.h"

#include <fmt/core.h>

#include "orvik/cli/commands.h"

namespace orvik::cli {

void Export(const Project& project, const std::string& sheets) {
  const size_t count = dataset::ExportSheets(sheets, project.RegionFolder());
  fmt::print("Exported {} dataset{} to {}\n", count, count == 1 ? "" : "s", project.RegionFolder());
}

}  // namespace orvik::cli
