// What keys, paths and curves give at a time. All are pure, allocate nothing and find their key by
// binary search, so keys must stand in ascending time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "orvik/cutscene/timelines.h"

namespace orvik::cutscene {

// `time + duration` without the binary rounding error, so that a span of 0.2 from 0.1 ends exactly
// when something at 0.3 begins.
double SpanEnd(double time, double duration);

// The last key whose time is not after `time`; null before the first.
template <typename Key>
const Key* KeyAt(std::span<const Key> keys, double time) {
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  return after == keys.begin() ? nullptr : &*(after - 1);
}

// Opacity `seconds` after the fade fires. Holds the end values outside the keys; not clamped.
double Sample(const FadeCurve& curve, double seconds);

// The screen cover's opacity, 0 to 1, at a sequence time after the fade has fired.
double CoverOpacity(const FadeEvent& fade, double time);

// Blends straight from key to key and holds the end keys. `keys` is not empty.
Transform Sample(std::span<const TransformKey> keys, double time);

struct ClipPose {
  enum class Phase {
    kWaiting,  // before the first key, on its clip's first frame
    kPlaying,
    kHeld,  // after the span of a clip played once
  };

  const ClipKey* key = nullptr;
  Phase phase = Phase::kWaiting;
  // Time into the clip. Only the model knows the clip's length, so a loop is not wrapped.
  double seconds = 0;
};

// `keys` is not empty.
ClipPose Sample(std::span<const ClipKey> keys, double time);

size_t PointCount(SplineSolver solver);

// Holds the end points outside the path's span. The path has its solver's number of points.
Vec3 Sample(const PathTimeline& path, double time);

}  // namespace orvik::cutscene
