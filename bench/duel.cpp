/*
 * Times two pieces of work in alternating order and reports medians as counters; the repeated form
 * first settles how often each side runs, then hands over to the plain one.
 */
#include "duel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvik::bench {

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Duel(benchmark::State& state, const Timed& measured, const Timed& reference, double scale) {
  std::vector<double> ratios;
  std::vector<double> measured_seconds;
  std::vector<double> reference_seconds;
  for ([[maybe_unused]] auto round : state) {
    const bool measured_first = ratios.size() % 2 == 0;
    const double first = measured_first ? measured() : reference();
    const double second = measured_first ? reference() : measured();
    measured_seconds.push_back(measured_first ? first : second);
    reference_seconds.push_back(measured_first ? second : first);
    // With 0.1 s measured, 0.2 s for the reference and a scale of 3, the ratio is 6.
    ratios.push_back(reference_seconds.back() / measured_seconds.back() * scale);
    state.SetIterationTime(first + second);
  }
  state.counters["ratio"] = Median(ratios);
  state.counters["measured_ms"] = Median(measured_seconds) * 1e3;
  state.counters["reference_ms"] = Median(reference_seconds) * 1e3;
}

void RepeatedDuel(benchmark::State& state, const TimedTimes& measured, const TimedTimes& reference,
                  double seconds) {
  const auto repetitions = [seconds](const TimedTimes& work) {
    // One trial run sets the count: a goal of 0.3 s and a trial of 0.07 s give 4.29, rounded up to
    // 5.
    return std::max(1, static_cast<int>(std::ceil(seconds / work(1)())));
  };
  const int measured_times = repetitions(measured);
  const int reference_times = repetitions(reference);
  // The cast keeps the fraction: 5 repetitions against 2 must scale by 2.5, not 2.
  Duel(state, measured(measured_times), reference(reference_times),
       static_cast<double>(measured_times) / reference_times);
}

void AsDuel(benchmark::internal::Benchmark* benchmark, int rounds) {
  benchmark->UseManualTime()->Iterations(rounds)->Unit(benchmark::kMillisecond);
}

}  // namespace orvik::bench
