#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

// Ratios that hold on a busy machine: two pieces of work timed in turn, in one process, so that
// both meet the same load.
namespace orvik::bench {

// The middle value, or the mean of the two middle ones; `values` must not be empty.
double Median(std::vector<double> values);

// A piece of work that answers how many seconds its timed part took.
using Timed = std::function<double()>;

template <typename Work>
double SecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each round times `measured` and `reference` once, each of them first in every other round. The
// counter "ratio" is the median over the rounds of reference / measured, times `scale`: the work
// that `measured` does in a round, as a multiple of the work of `reference`. A quick side may
// repeat its work more often so that both sides take about as long and meet the machine's load over
// as long a time, and the ratio is still that of equal work. "measured_ms" and "reference_ms" are
// each side's median time.
void Duel(benchmark::State& state, const Timed& measured, const Timed& reference, double scale = 1);

// A piece of work done so many times over.
using TimedTimes = std::function<Timed(int times)>;

// A duel of two pieces of work, each repeated so that it takes at least `seconds`, as one timing of
// it done once tells; the ratio is that of one piece of each.
void RepeatedDuel(benchmark::State& state, const TimedTimes& measured, const TimedTimes& reference,
                  double seconds);

// Registers `benchmark` as a duel of so many rounds.
void AsDuel(benchmark::internal::Benchmark* benchmark, int rounds);

}  // namespace orvik::bench
