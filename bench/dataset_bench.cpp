#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "duel.h"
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

// The seconds that `load` takes in new states, `times` over.
Timed Loading(const base::ProjectFolders& folders, Loader loader,
              const std::function<Value(const Tool&)>& load, int times = 1) {
  return [&folders, loader, load, times] {
    double seconds = 0;
    for (int time = 0; time < times; ++time) {
      const Tool tool(folders, loader);
      tool.KibInUse();
      Value kept;
      seconds += SecondsOf([&] { kept = load(tool); });
    }
    return seconds;
  };
}

// The seconds that `work` takes, `times` over.
Timed Repeated(const std::function<void()>& work, int times = 1) {
  return [work, times] {
    return SecondsOf([&] {
      for (int time = 0; time < times; ++time) work();
    });
  };
}

// As Repeated, after a full collection in `tool`'s state, so that what the other side of a duel
// left there is collected before the timing and not during it.
Timed Collected(const Tool& tool, const std::function<void()>& work, int times = 1) {
  return [&tool, work, times] {
    tool.Call("collectgarbage", {});
    return Repeated(work, times)();
  };
}

// A duel of two quick pieces of work on `tool`'s state, each repeated so that it takes at least
// `seconds`; the ratio is that of one call of each.
void CollectedDuel(State& state, const Tool& tool, const std::function<void()>& ours,
                   const std::function<void()>& theirs, double seconds) {
  RepeatedDuel(
      state, [&](int times) { return Collected(tool, ours, times); },
      [&](int times) { return Collected(tool, theirs, times); }, seconds);
}

Value LoadAll(const Tool& tool, const std::vector<std::string>& names) {
  Value all = tool.context().NewTable();
  for (const std::string& name : names) all.Append(tool.Load(name));
  return all;
}

void Load(State& state, Loader loader) {
  const std::string name = ItemDataset(state.range());
  TimeLoading(state, kScratch, loader, [&](const Tool& tool) { return tool.Load(name); });
}

void LoadRegion(State& state, Loader loader) {
  const std::vector<std::string> names = dataset::DatasetNames(kShipped.Region("Korea"));
  TimeLoading(state, kShipped, loader, [&](const Tool& tool) { return LoadAll(tool, names); });
}

// A loader against dofile, on the item table.
void LoadDuel(State& state, Loader loader) {
  const std::string name = ItemDataset(state.range());
  const auto load = [&](const Tool& tool) { return tool.Load(name); };
  Duel(state, Loading(kScratch, loader, load), Loading(kScratch, Loader::kDofile, load));
}

// Four loads of the region in each round, which takes a fifth of a second.
void LoadRegionDuel(State& state, Loader loader) {
  const std::vector<std::string> names = dataset::DatasetNames(kShipped.Region("Korea"));
  const auto load = [&](const Tool& tool) { return LoadAll(tool, names); };
  Duel(state, Loading(kShipped, loader, load, 4), Loading(kShipped, Loader::kDofile, load, 4));
}

// Ten times the work at a tenth of the rows, against the rows at once, `times` over: the time per
// row at state.range() rows against a tenth of them.
void GrowthDuel(State& state, const std::function<Timed(std::int64_t rows, int times)>& timed,
                int times = 1) {
  Duel(state, timed(state.range() / 10, 10 * times), timed(state.range(), times));
}

// Two loads of the large dataset in each round, each in a new state, and twenty of the small one.
void LoadGrowth(State& state, Loader loader) {
  GrowthDuel(
      state,
      [loader](std::int64_t rows, int times) {
        const std::string name = ItemDataset(rows);
        return Loading(
            kScratch, loader, [name](const Tool& tool) { return tool.Load(name); }, times);
      },
      2);
}

void Serialize(State& state) {
  const Tool tool(kScratch, Loader::kDofile);
  const Value items = tool.Load(ItemDataset(state.range()));
  for ([[maybe_unused]] auto iteration : state) tool.Call("DatabaseTool.SerializeTable", {items});
}

// Three writes of the large table in each round, and thirty of the small one.
void SerializeGrowth(State& state) {
  const Tool tool(kScratch, Loader::kDofile);
  const Value small = tool.Load(ItemDataset(state.range() / 10));
  const Value large = tool.Load(ItemDataset(state.range()));
  const Value write = tool.context().Global("DatabaseTool.SerializeTable");
  GrowthDuel(
      state,
      [&](std::int64_t rows, int times) {
        const Value& items = rows == state.range() ? large : small;
        return Collected(
            tool, [&write, &items] { write.Call({items}); }, times);
      },
      3);
}

// `times` writes of the item table in a new state, by SerializeTable or by Penlight's pretty.write.
Timed Writes(const std::string& name, bool pretty, int times) {
  return [name, pretty, times] {
    const Tool tool(kScratch, Loader::kDofile);
    const Value items = tool.Load(name);
    const Value write = pretty ? tool.context().Require("pl.pretty").Get("write")
                               : tool.context().Global("DatabaseTool.SerializeTable");
    tool.Call("collectgarbage", {});
    return Repeated([&] { write.Call({items}); }, times)();
  };
}

// Against Penlight's pretty.write, on a tenth of the rows. It takes some fifty times as long, so
// ours is repeated that much more often. Each side writes in a new state: in one state that both
// wrote in round after round, pretty.write grew slower by a few percent a round. One of its writes
// takes 0.26 to 0.35 seconds, so each side repeats until it takes 0.2: with a goal as long as the
// write, pretty.write would write once a round in some runs and twice in others, and its second
// write in a state is the slower.
void PrettyWriteDuel(State& state) {
  const std::string name = ItemDataset(state.range());
  RepeatedDuel(
      state, [&name](int times) { return Writes(name, false, times); },
      [&name](int times) { return Writes(name, true, times); }, 0.2);
}

// Against lua-cjson's encode, which writes JSON in no particular order, on one of the shapes.
void ShapeDuel(State& state, const char* shape) {
  const Tool tool(kScratch, Loader::kDofile);
  const Value table =
      tool.context().CompileFile(ORVIK_SOURCE "/bench/shapes.lua").Call().Get(shape).Call();
  const Value cjson = tool.context().Require("cjson");
  cjson.Get("encode_sparse_array").Call({true});  // keyed rows are an object to JSON
  const Value encode = cjson.Get("encode");
  const Value write = tool.context().Global("DatabaseTool.SerializeTable");
  CollectedDuel(
      state, tool, [&] { write.Call({table}); }, [&] { encode.Call({table}); }, 0.3);
}

std::string ItemText(std::int64_t rows) {
  const Tool tool(kScratch, Loader::kDofile);
  return tool.Call("DatabaseTool.SerializeTable", {tool.Load(ItemDataset(rows))}).ToText();
}

// Three reads of the text in each round, each in a new state, against one load, which takes about
// three times as long.
void DeserializeDuel(State& state) {
  const std::string text = ItemText(state.range());
  const std::string chunk = "return " + text;
  const auto read = [&](const Tool& tool) {
    return tool.Call("DatabaseTool.DeserializeTable", {text});
  };
  const auto load = [&](const Tool& tool) { return tool.Call("load", {chunk}).Call(); };
  Duel(state, Loading(kScratch, Loader::kDofile, read, 3), Loading(kScratch, Loader::kDofile, load),
       3);
}

// A row of the item table in a new state, and the loop that reads one of its fields.
class RowReads {
 public:
  explicit RowReads(Loader loader)
      : tool_(kScratch, loader),
        row_(tool_.Load(ItemDataset(5000)).Get(100003)),
        loop_(tool_.context().CompileFile(ORVIK_SOURCE "/bench/read_field.lua")) {}

  void Read(const char* field) const { loop_.Call({row_, field}); }

 private:
  Tool tool_;
  Value row_;
  Value loop_;
};

// Reads of `field`, a million at a time and `times` over, taken in turn from rows in four states
// that are made anew each time. How long a read takes depends on where the field lies in its table,
// which each state decides for itself (its strings hash from a seed of its own); one state would
// give the same answer in every round and another in the next run.
Timed FieldReads(Loader loader, const char* field, int times) {
  return [loader, field, times] {
    std::vector<std::unique_ptr<RowReads>> rows;
    for (int made = 0; made < 4; ++made) rows.push_back(std::make_unique<RowReads>(loader));
    return SecondsOf([&] {
      for (int time = 0; time < times; ++time) rows[time % rows.size()]->Read(field);
    });
  };
}

// Reads of a field of a row against as many of a plain table's.
void ReadFieldDuel(State& state, const char* field) {
  RepeatedDuel(
      state, [](int times) { return FieldReads(Loader::kDofile, "price", times); },
      [field](int times) { return FieldReads(Loader::kLibrary, field, times); }, 0.5);
}

void Export(State& state) {
  const std::string sheet = ItemSheet(state.range());
  for ([[maybe_unused]] auto iteration : state) dataset::ExportSheet(sheet, "items");
}

void ExportGrowth(State& state) {
  GrowthDuel(state, [](std::int64_t rows, int times) {
    return Repeated([sheet = ItemSheet(rows)] { dataset::ExportSheet(sheet, "items"); }, times);
  });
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

// Into an empty code root, so that every reader is written, `times` over; the emptying is not
// timed. Includes loading the datasets.
Timed ReaderWrites(const std::string& folder, const std::vector<std::string>& names, int times) {
  return [folder, names, times] {
    double seconds = 0;
    for (int time = 0; time < times; ++time) {
      std::filesystem::remove_all(kScratch.ReaderCode());
      seconds += SecondsOf([&] { codegen::WriteReaders(folder, names, kScratch.ReaderCode()); });
    }
    return seconds;
  };
}

// As above, once for each iteration.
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

void ReaderGrowth(State& state) {
  GrowthDuel(state, [](std::int64_t rows, int times) {
    return ReaderWrites(kScratch.Region("Korea"), {ItemDataset(rows)}, times);
  });
}

void RegionReaders(State& state) {
  const std::string folder = kShipped.Region("Korea");
  TimeReaders(state, folder, dataset::DatasetNames(folder));
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond);
}
void AllSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Apply(InMilliseconds)->Arg(5'000)->Arg(50'000)->Arg(500'000);
}
void Seven(benchmark::internal::Benchmark* benchmark) { AsDuel(benchmark, 7); }
void Nine(benchmark::internal::Benchmark* benchmark) { AsDuel(benchmark, 9); }
void Eleven(benchmark::internal::Benchmark* benchmark) { AsDuel(benchmark, 11); }

BENCHMARK_CAPTURE(LoadDuel, DBLib, Loader::kLibrary)->Arg(50'000)->Apply(Nine);
BENCHMARK_CAPTURE(LoadDuel, script, Loader::kScript)->Arg(50'000)->Apply(Nine);
BENCHMARK_CAPTURE(LoadRegionDuel, DBLib, Loader::kLibrary)->Apply(Nine);
BENCHMARK_CAPTURE(LoadRegion, dofile, Loader::kDofile)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(LoadRegion, DBLib, Loader::kLibrary)->Apply(InMilliseconds);
BENCHMARK_CAPTURE(LoadRegion, script, Loader::kScript)->Apply(InMilliseconds);
BENCHMARK(PrettyWriteDuel)->Arg(5'000)->Apply(Nine);
BENCHMARK_CAPTURE(ShapeDuel, rows, "rows")->Apply(Eleven);
BENCHMARK_CAPTURE(ShapeDuel, keyed, "keyed")->Apply(Eleven);
BENCHMARK_CAPTURE(ShapeDuel, wide, "wide")->Apply(Eleven);
BENCHMARK_CAPTURE(ShapeDuel, narrow, "narrow")->Apply(Eleven);
BENCHMARK_CAPTURE(ShapeDuel, deep, "deep")->Apply(Eleven);
BENCHMARK_CAPTURE(ShapeDuel, escapes, "escapes")->Apply(Eleven);
BENCHMARK_CAPTURE(ShapeDuel, fractions, "fractions")->Apply(Eleven);
BENCHMARK_CAPTURE(ShapeDuel, integers, "integers")->Apply(Eleven);
BENCHMARK(DeserializeDuel)->Arg(50'000)->Apply(Seven);
BENCHMARK_CAPTURE(ReadFieldDuel, stored, "price")->Apply(Nine);
BENCHMARK_CAPTURE(ReadFieldDuel, default, "bind")->Apply(Nine);
BENCHMARK_CAPTURE(Load, dofile, Loader::kDofile)->Apply(AllSizes);
BENCHMARK_CAPTURE(Load, DBLib, Loader::kLibrary)->Apply(AllSizes);
BENCHMARK_CAPTURE(Load, script, Loader::kScript)->Apply(AllSizes);
BENCHMARK(Serialize)->Apply(AllSizes);
BENCHMARK(Export)->Apply(AllSizes);
BENCHMARK(Reader)->Apply(AllSizes);
BENCHMARK_CAPTURE(LoadGrowth, dofile, Loader::kDofile)->Arg(50'000)->Apply(Seven);
BENCHMARK_CAPTURE(LoadGrowth, DBLib, Loader::kLibrary)->Arg(50'000)->Apply(Seven);
BENCHMARK_CAPTURE(LoadGrowth, script, Loader::kScript)->Arg(50'000)->Apply(Seven);
BENCHMARK(SerializeGrowth)->Arg(50'000)->Apply(Seven);
BENCHMARK(ExportGrowth)->Arg(50'000)->Apply(Nine);
BENCHMARK(ReaderGrowth)->Arg(50'000)->Apply(Nine);
BENCHMARK(ExportRegion)->Apply(InMilliseconds);
BENCHMARK(RegionReaders)->Apply(InMilliseconds);

}  // namespace
}  // namespace orvik::bench
