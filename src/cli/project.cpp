/*
 * Finds the default project root and lists a region's datasets.
 */
#include <filesystem>

#include "orvik/base/error.h"
#include "orvik/cli/commands.h"
#include "orvik/dataset/file_reader.h"

namespace orvik::cli {

std::vector<std::string> Project::DatasetNames() const {
  std::vector<std::string> names = dataset::DatasetNames(RegionFolder());
  if (names.empty()) {
    throw base::Error("no datasets in {}; check --root and --region", RegionFolder());
  }
  return names;
}

std::string DefaultRoot() {
  namespace fs = std::filesystem;
  std::error_code ignored;
  // If the link cannot be read, the path is empty and `beside` becomes "Client" in the current
  // folder.
  const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path beside = folder / "Client";
  const fs::path installed = (folder / ORVIK_INSTALLED_ROOT).lexically_normal();
  // The installed folder is chosen only if it exists and `beside` does not.
  return !fs::exists(beside, ignored) && fs::exists(installed, ignored) ? installed : beside;
}

}  // namespace orvik::cli
