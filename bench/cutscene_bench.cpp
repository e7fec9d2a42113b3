#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "duel.h"
#include "orvik/base/file.h"
#include "orvik/base/project_folders.h"
#include "orvik/cutscene/player.h"
#include "orvik/cutscene/reader.h"
#include "orvik/host/logging_stage.h"

namespace orvik::cutscene {
namespace {

// A frame's work grows with the timelines that it samples.
size_t TimelineCount(const CutsceneSequence& sequence) {
  size_t count = 0;
  for (const TimelineContainer& container : sequence.containers) {
    count += container.timelines.size();
  }
  return count;
}

CutsceneSequence BusiestSequence() {
  const std::string folder = base::ProjectFolders{ORVIK_CLIENT}.Cutscenes();
  std::vector<CutsceneSequence> sequences;
  for (const std::string& file : base::ListFiles(folder, ".lua")) {
    const std::string suffix = base::FileStem(file).substr(kSequencePrefix.size());
    sequences.push_back(ReadSequence(folder, suffix, [](const std::string&) {}));
  }
  return std::ranges::max(sequences, {}, TimelineCount);
}

// The mean over whole rounds, events included.
void CutsceneFrame(benchmark::State& state) {
  CutsceneSequence sequence = BusiestSequence();
  sequence.looping = true;
  state.SetLabel(sequence.name);
  host::LoggingStage stage([](const std::string&) {});
  Player player(sequence, stage, [](int) { return DialogLine{"@1000", "sc_1"}; });
  for ([[maybe_unused]] auto frame : state) player.Advance(1.0 / 60);
}
BENCHMARK(CutsceneFrame);

// So many searches among so many keys.
bench::Timed KeySearches(std::int64_t count, int searches) {
  return [count, searches] {
    std::vector<TransformKey> keys;
    for (std::int64_t i = 0; i < count; ++i) keys.push_back({static_cast<double>(i)});
    return bench::SecondsOf([&] {
      std::int64_t wanted = 0;
      for (int search = 0; search < searches; ++search) {
        if (++wanted == count) wanted = 0;  // forward, as in play, though each search starts afresh
        benchmark::DoNotOptimize(KeyAt<TransformKey>(keys, static_cast<double>(wanted)));
      }
    });
  };
}

// Among 32,768 keys against among 32. A search among 32 takes about a seventh as long, so that side
// makes eight times as many searches, eighty million to ten, and the two take about as long.
void KeySearchDuel(benchmark::State& state) {
  bench::Duel(state, KeySearches(32, 80'000'000), KeySearches(32'768, 10'000'000), 8);
}
BENCHMARK(KeySearchDuel)->Apply([](benchmark::internal::Benchmark* duel) {
  bench::AsDuel(duel, 11);
});

}  // namespace
}  // namespace orvik::cutscene
