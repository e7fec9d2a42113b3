/*
 * Gives scripts a cache of parsed dataset files and a way to make tables with room set aside.
 * InstallDatasetLibrary makes one table of loaded datasets and captures it in each `DBLib`
 * function, so loading and unloading act on the same cache. A file is read when its name is
 * missing from that table, and a read that throws leaves the table as it was.
 */
#include <algorithm>

#include "orvik/dataset/file_reader.h"
#include "orvik/host/services.h"

namespace orvik::host {
namespace {

using lua::Call;

// The sizes are only a hint, so an absurd one is not worth the memory.
void CreateTable(Call& call) {
  // An absent or negative size becomes 0 and 10000000 becomes 4194304, so the cast to int cannot
  // overflow.
  const auto size = [&call](int position) {
    return static_cast<int>(
        std::clamp<lua::Integer>(call.OptionalInt(position).value_or(0), 0, 1 << 22));
  };
  call.Return({call.NewTable(size(1), size(2))});
}

void Load(Call& call, const std::string& folder) {
  const std::string_view name = call.String(1);
  const lua::Value loaded = call.Captured(1);
  if (!loaded.RawGet(name)) loaded.RawSet(name, dataset::ReadDataset(call, folder, name));
  call.Return({loaded.RawGet(name)});
}

void Unload(Call& call) { call.Captured(1).RawSet(call.String(1), nullptr); }

void UnloadAll(Call& call) {
  const lua::Value loaded = call.Captured(1);
  // Empties the table in place, because the other closures hold this same table and would not see
  // a new one.
  for (const lua::Entry& entry : loaded.Entries()) loaded.RawSet(entry.key, nullptr);
}

}  // namespace

void InstallDatasetLibrary(lua::Context context, const std::string& region_folder) {
  const lua::Value loaded = context.NewTable();
  const lua::Module library(context.NewTable());
  // The folder is copied into the closure, which outlives the reference parameter.
  library.Function("Load", [region_folder](Call& call) { Load(call, region_folder); }, {loaded});
  library.Function("Unload", Unload, {loaded});
  library.Function("UnloadAll", UnloadAll, {loaded});
  context.Globals().Set("DBLib", library.table());
  lua::Module(context.Globals()).Function("createtable", CreateTable);
}

}  // namespace orvik::host
