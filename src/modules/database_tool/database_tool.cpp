/*
 * Builds the module table: the project folders are chosen first, three of them are published as
 * fields, and then each export group adds its functions to the same table.
 */
#include "orvik/dataset/schema.h"
#include "orvik/modules/database_tool/exports.h"
#include "orvik/modules/openers.h"
#include "orvik/modules/root_rule.h"

namespace orvik::modules {

lua::Value OpenDatabaseTool(lua::Context context) {
  const base::ProjectFolders folders = ChooseRoot(GatherRootClues(context));
  // The functions registered below share this one object and keep it alive after the call returns,
  // so a root or region set by one of them is seen by the next built-in Load.
  const auto settings = std::make_shared<ToolSettings>(ToolSettings{folders});
  const lua::Module tool(context.NewRecord({{"DatabaseRoot", folders.Datasets()},
                                            {"LuaRoot", folders.Scripts()},
                                            {"DatabaseCodeRoot", folders.ReaderCode()}}));
  tool.Function("HashString",
                [](lua::Call& call) { call.Return({dataset::HashString(call.String(1))}); });
  ExportStore(tool, settings);
  ExportWalks(tool);
  ExportTableText(tool, settings);
  ExportWriting(tool, settings);
  ExportReaders(tool, settings);
  return tool.table();
}

}  // namespace orvik::modules
