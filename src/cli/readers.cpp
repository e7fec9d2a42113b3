#include <fmt/core.h>

#include "orvik/cli/commands.h"
#include "orvik/codegen/region_readers.h"

namespace orvik::cli {

void Readers(const Project& project, const std::vector<std::string>& names) {
  const std::string code_root = project.folders.ReaderCode();
  const size_t count = codegen::WriteReaders(
      project.RegionFolder(), names.empty() ? project.DatasetNames() : names, code_root);
  fmt::print("Wrote {} reader{} to {}\n", count, count == 1 ? "" : "s", code_root);
}

}  // namespace orvik::cli
