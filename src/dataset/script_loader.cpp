#include "orvik/dataset/script_loader.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/dataset/file_reader.h"
#include "orvik/dataset/rows.h"
#include "orvik/dataset/schema.h"
#include "orvik/lua/package.h"

namespace orvik::dataset {
namespace {

using lua::Value;

constexpr std::string_view kRegistryGlobal = "Database";
constexpr std::string_view kLoaded = "loaded";

struct Chunk {
  Value function;
  std::string file;
};

// Gives someone at a terminal the time to read the warning; a build goes straight on.
void Warn(lua::Context context, const std::string& warning) {
  context.Print(warning);
  if (isatty(STDIN_FILENO) == 0) return;
  std::fflush(stdout);
  std::fputs("Press Enter to continue . . . ", stderr);
  for (int key = 0; key != '\n' && key != EOF;) key = std::getchar();
}

// The tables that were registered as datasets. Nothing in such a table tells it from an inner
// node of `Database`, since a script may take its `__name` out.
Value KnownDatasets(lua::Context context) {
  Value known = context.Registry().Subtable("orvik.datasets");
  if (!known.Metatable()) known.SetMetatable(context.NewRecord({{"__mode", "k"}}));
  return known;
}

// Warns of a file whose name differs only in case. Answers the file to load, which is that one when
// it lies in the folder itself: a name then loads wherever it would on a case-blind file system.
std::string CheckCase(lua::Context context, const std::string& folder, const std::string& asked) {
  const std::vector<std::string> files = base::ListFiles(folder, lua::kModuleExtension);
  if (std::ranges::binary_search(files, asked)) return asked;

  const std::string lowered = base::AsciiLower(asked);
  std::string found;
  std::string to_load = asked;
  for (const std::string& file : files) {
    const std::string bare = file.substr(file.rfind('/') + 1);
    if (base::AsciiLower(bare) != lowered) continue;
    if (bare == file) {
      found = to_load = bare;
      break;
    }
    if (found.empty()) found = bare;
  }
  if (!found.empty() && found != asked) {
    Warn(context,
         fmt::format("filename must be matched by case! realname: \"{}\", you pass: \"{}\"", found,
                     asked));
  }
  return to_load;
}

void PrintErrorBlock(lua::Context context, const std::string& file, const std::string& error) {
  const std::string rule(34, '-');
  for (const std::string& line :
       std::vector<std::string>{"", "", "", rule, "Load lua failed: " + file,
                                "Error:", "\t" + error, rule, "", "", ""}) {
    context.Print(line);
  }
}

Chunk Compile(lua::Context context, const LoaderFolders& folders, std::string_view name) {
  context.Print("Load:" + DatasetFile(folders.region, name));
  const std::string file =
      folders.region + "/" + CheckCase(context, folders.region, lua::ModuleFileName(name));
  try {
    return {context.CompileFile(file), file};
  } catch (const lua::ScriptError& region_error) {
    const std::string fallback = DatasetFile(folders.scripts, name);
    try {
      return {context.CompileFile(fallback), fallback};
    } catch (const lua::ScriptError& fallback_error) {
      PrintErrorBlock(context, fallback, fallback_error.what());
      throw base::Error("cannot load dataset \"{}\": {}; {}", name, region_error.what(),
                        fallback_error.what());
    }
  }
}

// The parts of a name, which are its path in `Database`.
std::vector<std::string> PathOf(std::string_view name) {
  const std::string path = base::ReplaceAll(name, '.', "/");
  std::vector<std::string> parts;
  for (const std::string_view part : base::Split(path, '/')) {
    if (!part.empty()) parts.emplace_back(part);
  }
  if (parts.empty()) throw base::Error("\"{}\" is no dataset name", name);
  if (parts.front() == kLoaded) {
    throw base::Error("dataset \"{}\" would land on Database.loaded", name);
  }
  return parts;
}

// Only an entry that exists can be refused, so a refusal leaves no new table behind.
void Register(const Value& dataset, std::string_view name, const std::vector<std::string>& path) {
  const lua::Context context = dataset.context();
  const Value registry = context.Globals().Subtable(kRegistryGlobal);
  const Value known = KnownDatasets(context);
  Value holder = registry;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    holder = holder.Subtable(path[i]);
    if (!holder.IsTable() || known.RawGet(holder)) {
      throw base::Error("dataset \"{}\" would land among the rows of \"{}\"", name, path[i]);
    }
  }
  holder.RawSet(path.back(), dataset);
  registry.Subtable(kLoaded).RawSet(name, dataset);
  known.RawSet(dataset, true);
}

}  // namespace

Value LoadByScript(lua::Context context, const LoaderFolders& folders, std::string_view name) {
  const Value loaded = context.Globals().Subtable(kRegistryGlobal).Subtable(kLoaded);
  if (Value dataset = loaded.RawGet(name)) return dataset;

  const std::vector<std::string> path = PathOf(name);
  const Chunk chunk = Compile(context, folders, name);
  Value dataset = chunk.function.Call();
  if (!dataset.IsTable()) {
    throw base::Error("{}: expected the file to return a table, got {}", chunk.file,
                      dataset.TypeName());
  }
  for (const std::string_view key : {kNameKey, kSourceFileKey}) {
    if (dataset.RawGet(key).IsNil()) continue;
    Warn(context, fmt::format("table's key must not be '{}' which is the reserved keyword.", key));
  }
  FinishDataset(dataset, name, chunk.file);
  Register(dataset, name, path);
  return dataset;
}

void UnloadByScript(lua::Context context, std::string_view name) {
  const Value registry = context.Globals().RawGet(kRegistryGlobal);
  const Value loaded = registry.IsTable() ? registry.RawGet(kLoaded) : Value();
  if (loaded.IsTable()) loaded.RawSet(name, nullptr);
}

void UnloadAllByScript(lua::Context context) { context.Globals().RawSet(kRegistryGlobal, nullptr); }

}  // namespace orvik::dataset
