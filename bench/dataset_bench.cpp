#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "orvik/base/file.h"
#include "orvik/base/project_folders.h"
#include "orvik/codegen/region_readers.h"
#include "orvik/dataset/export.h"
#include "orvik/dataset/file_reader.h"
#include "orvik/dataset/schema.h"
#include "orvik/host/services.h"
#include "orvik/lua/call.h"
#include "orvik/modules/modules.h"

namespace orvik::bench {
namespace {

using benchmark::State;
using lua::Value;

const base::ProjectFolders kShipped{ORVIK_CLIENT};
const base::ProjectFolders kScratch{ORVIK_CLIENT "/../bench/Client"};

enum class Loader { kDofile, kLibrary, kScript };

// An item table of ten fields: numbers, texts, one list that rows share and one that they do not.
std::string ItemSheet(std::int64_t rows) {
  const std::int32_t hash = dataset::SchemaHash({{"id"},
                                                 {"name"},
                                                 {"icon"},
                                                 {"level"},
                                                 {"quality"},
                                                 {"price"},
                                                 {"rate"},
                                                 {"bind"},
                                                 {"cost", true},
                                                 {"props", true}});
  std::string sheet = fmt::format(
      "masked,true\nhash,{}\nfield,id,name,icon,level,quality,price,rate,bind,cost,props\n"
      "type,int,text,text,int,int,int,number,int,list,list\ndefault,0,,,1,0,0,0,0,{{}},{{}}\n",
      hash);
  for (std::int64_t i = 1; i <= rows; ++i) {
    sheet += fmt::format(
        "{0},{0},@{1},icon_{2},{3},{4},{5},0.{6},{7},\"{{3,{8}}}\",\"{{{{5,{0}}},{{6,{5}}}}}\"\n",
        100000 + i * 3, 100000 + i, i % 400, i % 150 + 1, i % 6, i * 7, i % 4 * 25, i % 10 / 9,
        i % 20 * 50);
  }
  return sheet;
}

// Exports the item table, once for each size, and answers its name.
std::string ItemDataset(std::int64_t rows) {
  static std::set<std::int64_t> exported;
  std::string name = fmt::format("items_{}", rows);
  if (exported.insert(rows).second) {
    base::UpdateFile(dataset::DatasetFile(kScratch.Region("Korea"), name),
                     dataset::ExportSheet(ItemSheet(rows), name));
  }
  return name;
}

// A silent script state with the dataset tool, served by one of the loaders.
class Tool {
 public:
  Tool(const base::ProjectFolders& folders, Loader loader)
      : folder_(folders.Region("Korea")), loader_(loader) {
    modules::Register(state_.raw());
    lua::Module(state_.Globals()).Function("print", [](lua::Call&) {});
    state_.Globals().Set("arg", state_.NewList({folders.root}));
    if (loader == Loader::kLibrary) host::InstallDatasetLibrary(state_, folder_);
    state_.Require("Startup");
    Call("DatabaseTool.SetRegion", {"Korea"});
  }

  lua::Context context() const { return state_; }
  Value Call(std::string_view function, lua::Args args) const {
    return state_.Global(function).Call(args);
  }

  Value Load(const std::string& name) const {
    return loader_ == Loader::kDofile ? Call("dofile", {dataset::DatasetFile(folder_, name)})
                                      : Call("DatabaseTool.Load", {name});
  }

  double KibInUse() const {
    Call("collectgarbage", {});
    return Call("collectgarbage", {"count"}).AsNumber();
  }

 private:
  lua::State state_;
  std::string folder_;
  Loader loader_;
};

// Times `load` in a new state each time, and records the memory that its answer keeps.
void TimeLoading(State& state, const base::ProjectFolders& folders, Loader loader,
                 const std::function<Value(const Tool&)>& load) {
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    {
      const Tool tool(folders, loader);
      const double before = tool.KibInUse();
      state.ResumeTiming();
      const Value kept = load(tool);
      state.PauseTiming();
      state.counters["KiB"] = tool.KibInUse() - before;
    }
    state.ResumeTiming();
  }
}

void Load(State& state, Loader loader) {
  const std::string name = ItemDataset(state.range());
  TimeLoading(state, kScratch, loader, [&](const Tool& tool) { return tool.Load(name); });
}

void LoadRegion(State& state, Loader loader) {
  const std::vector<std::string> names = dataset::DatasetNames(kShipped.Region("Korea"));
  TimeLoading(state, kShipped, loader, [&](const Tool& tool) {
    Value all = tool.context().NewTable();
    for (const std::string& name : names) all.Append(tool.Load(name));
    return all;
  });
}

void Serialize(State& state) {
  const Tool tool(kScratch, Loader::kDofile);
  const Value items = tool.Load(ItemDataset(state.range()));
  for ([[maybe_unused]] auto iteration : state) tool.Call("DatabaseTool.SerializeTable", {items});
}

void PrettyWrite(State& state) {
  const Tool tool(kScratch, Loader::kDofile);
  const Value items = tool.Load(ItemDataset(state.range()));
  const Value write = tool.context().Require("pl.pretty").Get("write");
  for ([[maybe_unused]] auto iteration : state) write.Call({items});
}

std::string ItemText(std::int64_t rows) {
  const Tool tool(kScratch, Loader::kDofile);
  return tool.Call("DatabaseTool.SerializeTable", {tool.Load(ItemDataset(rows))}).ToText();
}

void Deserialize(State& state) {
  const std::string text = ItemText(state.range());
  TimeLoading(state, kScratch, Loader::kDofile,
              [&](const Tool& tool) { return tool.Call("DatabaseTool.DeserializeTable", {text}); });
}

void Evaluate(State& state) {
  const std::string text = "return " + ItemText(state.range());
  TimeLoading(state, kScratch, Loader::kDofile,
              [&](const Tool& tool) { return tool.Call("load", {text}).Call(); });
}

// A million reads.
void ReadField(State& state, Loader loader, const char* field) {
  const Tool tool(kScratch, loader);
  const Value row = tool.Load(ItemDataset(5000)).Get(100003);
  const Value loop = tool.context().CompileFile(ORVIK_SOURCE "/bench/read_field.lua");
  for ([[maybe_unused]] auto iteration : state) loop.Call({row, field}).AsInteger();
}

void Export(State& state) {
  const std::string sheet = ItemSheet(state.range());
  for ([[maybe_unused]] auto iteration : state) dataset::ExportSheet(sheet, "items");
}

// Into an empty folder, so that every file is written and flushed to the disk.
void ExportRegion(State& state) {
  const std::string folder = kScratch.Region("Exported");
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
    dataset::ExportSheets(ORVIK_SOURCE "/data/Korea", folder);
  }
}

// Includes loading the datasets and, as above, writing every file.
void TimeReaders(State& state, const std::string& folder, const std::vector<std::string>& names) {
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    std::filesystem::remove_all(kScratch.ReaderCode());
    state.ResumeTiming();
    codegen::WriteReaders(folder, names, kScratch.ReaderCode());
  }
}

void Reader(State& state) {
  TimeReaders(state, kScratch.Region("Korea"), {ItemDataset(state.range())});
}

void RegionReaders(State& state) {
  const std::string folder = kShipped.Region("Korea");
  TimeReaders(state, folder, dataset::DatasetNames(folder));
}

void Timed(benchmark::internal::Benchmark* benchmark) { benchmark->Unit(benchmark::kMillisecond); }
void OneSize(benchmark::internal::Benchmark* benchmark) { benchmark->Apply(Timed)->Arg(50'000); }
void AllSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(5'000)->Apply(OneSize)->Arg(500'000);
}

BENCHMARK_CAPTURE(Load, dofile, Loader::kDofile)->Apply(AllSizes);
BENCHMARK_CAPTURE(Load, DBLib, Loader::kLibrary)->Apply(AllSizes);
BENCHMARK_CAPTURE(Load, script, Loader::kScript)->Apply(AllSizes);
BENCHMARK_CAPTURE(LoadRegion, dofile, Loader::kDofile)->Apply(Timed);
BENCHMARK_CAPTURE(LoadRegion, DBLib, Loader::kLibrary)->Apply(Timed);
BENCHMARK_CAPTURE(LoadRegion, script, Loader::kScript)->Apply(Timed);
BENCHMARK(Serialize)->Apply(AllSizes);
BENCHMARK(PrettyWrite)->Apply(OneSize);
BENCHMARK(Deserialize)->Apply(OneSize);
BENCHMARK(Evaluate)->Apply(OneSize);
BENCHMARK_CAPTURE(ReadField, plain, Loader::kDofile, "price")->Apply(Timed);
BENCHMARK_CAPTURE(ReadField, stored, Loader::kLibrary, "price")->Apply(Timed);
BENCHMARK_CAPTURE(ReadField, default, Loader::kLibrary, "bind")->Apply(Timed);
BENCHMARK(Export)->Apply(AllSizes);
BENCHMARK(ExportRegion)->Apply(Timed);
BENCHMARK(Reader)->Apply(AllSizes);
BENCHMARK(RegionReaders)->Apply(Timed);

}  // namespace
}  // namespace orvik::bench
