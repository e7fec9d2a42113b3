#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

// One line of the table that closes a run: a result divided by another of the same run.
struct Figure {
  std::string title;
  std::string goal;
  std::string dividend;  // a benchmark's name
  std::string divisor;   // another's, or empty for the time in seconds
  double factor = 1;
  std::string counter;  // compared in place of the time, when given
};

std::vector<Figure> Figures() {
  std::vector<Figure> figures = {
      {"DBLib.Load, times as fast as dofile", ">= 2", "Load/dofile/50000", "Load/DBLib/50000"},
      {"Script loader, time against dofile", "<= 1.5", "Load/script/50000", "Load/dofile/50000"},
      {"Script loader, memory against dofile", "<= 2", "Load/script/50000", "Load/dofile/50000", 1,
       "KiB"},
      {"DBLib.Load, memory against dofile", "<= 2", "Load/DBLib/50000", "Load/dofile/50000", 1,
       "KiB"},
      {"SerializeTable, times as fast as pretty.write", ">= 20", "PrettyWrite/50000",
       "Serialize/50000"},
      {"DeserializeTable, times as fast as load", ">= 2", "Evaluate/50000", "Deserialize/50000"},
      {"Read of a stored field against a plain table's", "", "ReadField/stored", "ReadField/plain"},
      {"Read of a default against a plain table's", "", "ReadField/default", "ReadField/plain"},
      {"Region by DBLib, times as fast as dofile", "", "LoadRegion/dofile", "LoadRegion/DBLib"},
      {"Region by DBLib, seconds", "", "LoadRegion/DBLib"},
      {"Region by the script loader, seconds", "", "LoadRegion/script"},
      {"Export of the region, seconds", "<= 1", "ExportRegion"},
      {"All readers of the region, seconds", "<= 1", "RegionReaders"},
      {"Busiest cutscene's frame, share of a 60 Hz frame", "< 0.001", "CutsceneFrame", "", 60},
      {"Key search, time at 32,768 keys against 32", "<< 1024", "KeySearch/32768", "KeySearch/32"},
  };
  for (const std::string name :
       {"Load/dofile", "Load/DBLib", "Load/script", "Serialize", "Export", "Reader"}) {
    figures.push_back({name + ", time per row at 500,000 against 5,000", "about 1",
                       name + "/500000", name + "/5000", 0.01});
  }
  return figures;
}

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  FigureReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) runs_.emplace(run.benchmark_name(), run);
    }
  }

  void Finalize() override {
    fmt::print("\n{:<62}{:>10}  {}\n", "Figure", "Measured", "Goal");
    for (const Figure& figure : Figures()) {
      const auto dividend = Best(figure.dividend, figure.counter);
      const auto divisor = figure.divisor.empty() ? 1.0 : Best(figure.divisor, figure.counter);
      if (!dividend || !divisor) continue;  // filtered out
      fmt::print("{:<62}{:>10.3g}  {}\n", figure.title, *dividend / *divisor * figure.factor,
                 figure.goal);
    }
  }

 private:
  // The least of a benchmark's repetitions: noise only ever adds.
  std::optional<double> Best(const std::string& name, const std::string& counter) const {
    std::optional<double> best;
    for (auto [entry, end] = runs_.equal_range(name); entry != end; ++entry) {
      const Run& run = entry->second;
      const double value = counter.empty()
                               ? run.real_accumulated_time / static_cast<double>(run.iterations)
                               : run.counters.at(counter).value;
      if (!best || value < *best) best = value;
    }
    return best;
  }

  std::multimap<std::string, Run> runs_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? 0 : 1;
}
