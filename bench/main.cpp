/*
 * Runs the registered benchmarks and condenses their runs into a table of figures beside their
 * goals. The reporter stores runs under shortened names while the console output goes on as usual.
 * Once the runs are over, it evaluates the figures, which are functions that look up their
 * benchmarks by name in the stored results. A benchmark that did not run yields an empty value,
 * which passes through the arithmetic and drops the row. Goals are text for the reader: nothing
 * compares them with the measurements.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "duel.h"

namespace {

using Run = benchmark::BenchmarkReporter::Run;

// The runs of one invocation, by benchmark name without the suffixes of the options.
class Results {
 public:
  void Add(const Run& run) {
    std::string name = run.benchmark_name();
    // "LoadDuel/DBLib/50000/iterations:9/manual_time" becomes "LoadDuel/DBLib/50000". Without the
    // suffix, find answers npos and substr keeps the whole name.
    name = name.substr(0, name.find("/iterations:"));
    runs_.emplace(name, run);
  }

  // A counter of a duel or of a benchmark that has one run.
  std::optional<double> Counter(const std::string& name, const std::string& counter) const {
    const auto run = runs_.find(name);
    if (run == runs_.end()) return std::nullopt;
    // A benchmark that did not run gives an empty value, but one that ran without this counter
    // makes at() throw.
    return run->second.counters.at(counter).value;
  }

  // The least seconds per iteration over the repetitions: noise only ever adds.
  std::optional<double> BestSeconds(const std::string& name) const {
    std::optional<double> best;
    for (auto [entry, end] = runs_.equal_range(name); entry != end; ++entry) {
      const Run& run = entry->second;
      // The accumulated time is in seconds over all iterations of the run, whatever unit the
      // benchmark displays: 2 s over 10 iterations is 0.2.
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      if (!best || seconds < *best) best = seconds;
    }
    return best;
  }

 private:
  // A multimap, so that repetitions of one benchmark stay side by side for BestSeconds.
  std::multimap<std::string, Run> runs_;
};

using Value = std::optional<double>;

// Empty if either side is empty, which lets the figures below combine values without checking
// them. A divisor of 1.0 merely applies the factor.
Value Ratio(Value dividend, Value divisor, double factor = 1) {
  if (!dividend || !divisor) return std::nullopt;
  return *dividend / *divisor * factor;
}

// The ratio of a duel: the median over its rounds.
std::function<Value(const Results&)> Duel(const std::string& name, double factor = 1) {
  return [name, factor](const Results& results) {
    return Ratio(results.Counter(name, "ratio"), 1.0, factor);
  };
}

// Time against the reference, of a duel's "times as fast".
std::function<Value(const Results&)> Inverse(const std::function<Value(const Results&)>& duel) {
  // A duel's ratio is reference over measured, so 0.8 times as fast becomes 1.25 times the
  // reference's time.
  return [duel](const Results& results) { return Ratio(1.0, duel(results)); };
}

// The median or the least of the duels' ratios.
std::function<Value(const Results&)> OfDuels(const std::vector<std::string>& names, bool median) {
  return [names, median](const Results& results) -> Value {
    std::vector<double> ratios;
    for (const std::string& name : names) {
      if (const Value ratio = results.Counter(name, "ratio")) ratios.push_back(*ratio);
    }
    // All or nothing: a median or least over some of the shapes would pass for one over all of
    // them. For a non-empty list of names this also keeps an empty list from Median and
    // min_element.
    if (ratios.size() != names.size()) return std::nullopt;
    return median ? orvik::bench::Median(ratios) : *std::ranges::min_element(ratios);
  };
}

std::function<Value(const Results&)> Memory(const std::string& name, const std::string& peer) {
  return [name, peer](const Results& results) {
    return Ratio(results.Counter(name, "KiB"), results.Counter(peer, "KiB"));
  };
}

// The factor turns seconds into another measure: a frame of 5 microseconds times 60 is 0.0003 of a
// 60 Hz frame.
std::function<Value(const Results&)> Seconds(const std::string& name, double factor = 1) {
  return [name, factor](const Results& results) {
    return Ratio(results.BestSeconds(name), 1.0, factor);
  };
}

struct Figure {
  std::string title;
  std::string goal;
  std::function<Value(const Results&)> value;
};

// These must match the names under which ShapeDuel is captured. A shape that is not found loses
// its own row and also the median and least rows.
const std::vector<std::string> kShapes = {"rows", "keyed",   "wide",      "narrow",
                                          "deep", "escapes", "fractions", "integers"};

// Rows print in this order. The names must equal the registered ones, arguments included, since a
// misspelt name looks like a filtered benchmark and its row vanishes silently.
std::vector<Figure> Figures() {
  std::vector<Figure> figures = {
      {"DBLib.Load of 50,000 rows, times as fast as dofile", ">= 3", Duel("LoadDuel/DBLib/50000")},
      {"Script loader, time against dofile", "<= 1.5", Inverse(Duel("LoadDuel/script/50000"))},
      {"Script loader, memory against dofile", "<= 2",
       Memory("Load/script/50000", "Load/dofile/50000")},
      {"DBLib.Load, memory against dofile", "<= 2",
       Memory("Load/DBLib/50000", "Load/dofile/50000")},
      {"Region by DBLib, times as fast as dofile", ">= 2", Duel("LoadRegionDuel/DBLib")},
      {"Region by DBLib, memory against dofile", "",
       Memory("LoadRegion/DBLib", "LoadRegion/dofile")},
      {"Region by DBLib, seconds", "", Seconds("LoadRegion/DBLib")},
      {"Region by the script loader, seconds", "", Seconds("LoadRegion/script")},
  };
  std::vector<std::string> shape_duels;
  for (const std::string& shape : kShapes) {
    shape_duels.push_back("ShapeDuel/" + shape);
    figures.push_back(
        {"SerializeTable, times as fast as cjson.encode: " + shape, "", Duel(shape_duels.back())});
  }
  // Built after the loop because OfDuels copies the list of names, which has to be full by then.
  // In the key search, a linear scan would come near 32,768 / 32 = 1,024, hence a goal far below
  // that.
  const std::vector<Figure> more = {
      {"SerializeTable against cjson.encode, median of the shapes", ">= 1.5",
       OfDuels(shape_duels, true)},
      {"SerializeTable against cjson.encode, least of the shapes", ">= 0.5",
       OfDuels(shape_duels, false)},
      {"SerializeTable, times as fast as pretty.write", ">= 40", Duel("PrettyWriteDuel/5000")},
      {"DeserializeTable, times as fast as load", ">= 2", Duel("DeserializeDuel/50000")},
      {"Read of a stored field against a plain table's", "", Duel("ReadFieldDuel/stored")},
      {"Read of a default against a plain table's", "", Duel("ReadFieldDuel/default")},
      {"Export of the region, seconds", "<= 1", Seconds("ExportRegion")},
      {"All readers of the region, seconds", "<= 1", Seconds("RegionReaders")},
      {"Busiest cutscene's frame, share of a 60 Hz frame", "< 0.001", Seconds("CutsceneFrame", 60)},
      {"Key search, time at 32,768 keys against 32", "<< 1024", Duel("KeySearchDuel")},
  };
  figures.insert(figures.end(), more.begin(), more.end());
  for (const std::string name : {"LoadGrowth/dofile", "LoadGrowth/DBLib", "LoadGrowth/script",
                                 "SerializeGrowth", "ExportGrowth", "ReaderGrowth"}) {
    // The small side does ten times the work on a tenth of the rows, so linear cost gives 1 and
    // quadratic cost would give 10.
    figures.push_back(
        {name + ", time per row at 50,000 against 5,000", "about 1", Duel(name + "/50000")});
  }
  return figures;
}

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  FigureReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregates such as a mean are left out: cutting a duel's name at its iterations would also
      // cut the aggregate's suffix and file it among the real runs.
      if (run.run_type == Run::RT_Iteration) results_.Add(run);
    }
  }

  void Finalize() override {
    fmt::print("\nA ratio is the median of a duel's rounds; seconds are the best repetition.\n");
    fmt::print("\n{:<66}{:>10}  {}\n", "Figure", "Measured", "Goal");
    // Evaluated only here, when the results are complete, because a figure may combine several
    // benchmarks.
    for (const Figure& figure : Figures()) {
      const Value value = figure.value(results_);
      if (!value) continue;  // filtered out
      fmt::print("{:<66}{:>10.3g}  {}\n", figure.title, *value, figure.goal);
    }
    PrintGrowth();
  }

 private:
  // Shows how cost scales: a row whose numbers stay level from left to right grows linearly. At
  // 50,000 rows, 0.1 s is 2 microseconds per row.
  void PrintGrowth() const {
    const std::vector<std::int64_t> sizes = {5'000, 50'000, 500'000};
    bool header = false;
    for (const std::string name :
         {"Load/dofile", "Load/DBLib", "Load/script", "Serialize", "Export", "Reader"}) {
      std::string line = fmt::format("{:<30}", name);
      bool any = false;
      for (const std::int64_t rows : sizes) {
        const Value seconds = results_.BestSeconds(fmt::format("{}/{}", name, rows));
        any = any || seconds.has_value();
        // A size that did not run leaves a blank of the same width, so that the later columns stay
        // in line.
        line += seconds ? fmt::format("{:>10.2g}", *seconds / static_cast<double>(rows) * 1e6)
                        : fmt::format("{:>10}", "");
      }
      if (!any) continue;
      // exchange answers the old flag, so the heading comes once, before the first row that has
      // results, and not at all if there is none.
      if (!std::exchange(header, true)) {
        fmt::print("\nMicroseconds per row, best repetition\n{:<30}{:>10}{:>10}{:>10}\n", "",
                   "5,000", "50,000", "500,000");
      }
      fmt::print("{}\n", line);
    }
  }

  Results results_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the flags that it knows, so whatever is left is a mistake and stops
  // the program before a long run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FigureReporter reporter;
  // The result counts the benchmarks that matched the filter, so a filter that matches none exits
  // with 1. A missed goal does not change the exit code.
  return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? 0 : 1;
}
