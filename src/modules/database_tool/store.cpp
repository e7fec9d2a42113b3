/*
 * Gives scripts the operations that load, unload and reload datasets, and the setters for where
 * they are found. Load, Unload and UnloadAll each come from the global DBLib if it offers them,
 * and otherwise from the script loader. Reload is built from whichever two were chosen.
 */
#include <utility>

#include "orvik/base/error.h"
#include "orvik/dataset/script_loader.h"
#include "orvik/modules/database_tool/exports.h"

namespace orvik::modules {
namespace {

// The script loader keeps its datasets in the global `Database` and its entry `loaded`, which a
// script may have set to something else.
void RequireRegistry(lua::Context context, std::string_view name) {
  // Raw reads keep a metatable on the globals or on the registry from answering for a missing
  // entry.
  const lua::Value registry = context.Globals().RawGet("Database");
  const lua::Value loaded = registry.IsTable() ? registry.RawGet("loaded") : lua::Value();
  for (const auto& [key, value] : {std::pair{"Database", registry}, {"Database.loaded", loaded}}) {
    // An absent entry passes; only one that is present with another type is refused.
    if (value && !value.IsTable()) {
      throw base::Error("DatabaseTool.Load(\"{}\"): the global {} is a {} ({}), not a table", name,
                        key, value.TypeName(), value.ToText());
    }
  }
}

}  // namespace

void ExportStore(const lua::Module& tool, const SharedSettings& settings) {
  const lua::Context context = tool.table().context();
  const lua::Value library = context.Global("DBLib");
  // This reflects only whether DBLib exists, even if every operation below falls back to the
  // script loader.
  const std::string implementation = library ? "C#" : "Lua";
  tool.table().Set("ImpType", implementation);
  context.Print("DatabaseTool: DBLib implement by " + implementation);

  // The host may serve any of the three operations and leave the others to the script loader.
  const auto choose = [&](std::string_view name, lua::Function own) {
    const lua::Value offered = library ? library.Get(name) : lua::Value();
    lua::Value chosen = offered ? offered : context.NewFunction(std::move(own));
    tool.table().Set(name, chosen);
    return chosen;
  };
  const lua::Value load = choose("Load", [settings](lua::Call& call) {
    // Joined anew at each call, so the setters affect later loads: the root "/data" with the
    // region "China" gives "/data/China".
    const dataset::LoaderFolders folders{.region = settings->dataset_root + "/" + settings->region,
                                         .scripts = settings->folders.Scripts()};
    RequireRegistry(call, call.String(1));
    call.Return({dataset::LoadByScript(call, folders, call.String(1))});
  });
  const lua::Value unload =
      choose("Unload", [](lua::Call& call) { dataset::UnloadByScript(call, call.String(1)); });
  choose("UnloadAll", [](lua::Call& call) { dataset::UnloadAllByScript(call); });

  // Captured value 1 is unload and 2 is load, and the old dataset has to go first. Both are fixed
  // at registration, so a script that replaces the Load field does not change what Reload calls.
  const auto reload = [](lua::Call& call) {
    const std::string_view name = call.String(1);
    call.Captured(1).Call({name});
    call.Captured(2).Call({name});
  };
  tool.Function("Reload", reload, {unload, load});
  tool.Function("SetDatabaseRoot",
                [settings](lua::Call& call) { settings->dataset_root = call.String(1); });
  tool.Function("SetRegion", [settings](lua::Call& call) { settings->region = call.String(1); });
}

}  // namespace orvik::modules
