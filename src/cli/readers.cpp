/*
 * Writes reader classes for the named datasets, or for the whole region, and reports the counts.
 */
#include <fmt/core.h>

#include "orvik/cli/commands.h"
#include "orvik/codegen/region_readers.h"

namespace orvik::cli {

void Readers(const Project& project, const std::vector<std::string>& names) {
  const std::string code_root = project.folders.ReaderCode();
  // Without names, a region that has no datasets throws here, before WriteReaders is called.
  const codegen::ReaderCount count = codegen::WriteReaders(
      project.RegionFolder(), names.empty() ? project.DatasetNames() : names, code_root);
  fmt::print("Wrote {} reader{} to {}", count.written, count.written == 1 ? "" : "s", code_root);
  if (count.unchanged > 0) {
    fmt::print("; {} {} up to date", count.unchanged, count.unchanged == 1 ? "was" : "were");
  }
  fmt::print("\n");
}

}  // namespace orvik::cli
