#include "orvik/cli/commands.h"
#include "orvik/dataset/file_reader.h"
#include "orvik/dataset/rows.h"
#include "orvik/dataset/walk.h"

namespace orvik::cli {

void Print(const Project& project, const std::string& name) {
  const lua::State state;
  const lua::Value table = dataset::ReadDataset(state, project.RegionFolder(), name);
  dataset::PrintDataset(table);
  // Rows show only what differs from these.
  if (const lua::Value defaults = dataset::Defaults(table)) {
    dataset::PrintDataset(defaults, "__default");
  }
}

}  // namespace orvik::cli
