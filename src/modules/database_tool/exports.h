#pragma once

#include <memory>
#include <string>

#include "orvik/base/number_text.h"
#include "orvik/base/project_folders.h"
#include "orvik/lua/call.h"

// The module `DatabaseTool`, one group of operations at a time.
namespace orvik::modules {

// The state of one run of the module, shared by its operations.
struct ToolSettings {
  base::ProjectFolders folders;
  std::string dataset_root = folders.Datasets();
  std::string region = "China";
  base::NumberFormat number_format;
};

using SharedSettings = std::shared_ptr<ToolSettings>;

void ExportStore(const lua::Module& tool, const SharedSettings& settings);
void ExportWalks(const lua::Module& tool);
void ExportTableText(const lua::Module& tool, const SharedSettings& settings);
void ExportWriting(const lua::Module& tool, const SharedSettings& settings);
void ExportReaders(const lua::Module& tool, const SharedSettings& settings);

}  // namespace orvik::modules
