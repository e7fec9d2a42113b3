// The records of the five kinds of timeline. Times count sequence seconds, names are labels,
// and rotations stand as stored, not yet normalised.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "orvik/cutscene/events.h"

namespace orvik::cutscene {

struct ObserverKey {
  double time = 0;
  HierarchyPath camera;
};

struct ObserverTimeline {
  std::string name = "Observer";
  std::vector<ObserverKey> keys;
};

struct TransformKey {
  double time = 0;
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

struct TransformTimeline {
  std::string name = "Keyframe Timeline";
  std::vector<TransformKey> keys;
};

inline constexpr std::string_view kLoop = "Loop";

struct ClipKey {
  std::string clip;
  double time = 0;
  double duration = 0;  // where a clip played once is held; a loop runs on past it
  std::string wrap_mode;
  std::optional<int> c;  // carried through reading and writing; it does not affect play

  bool Loops() const { return wrap_mode == kLoop; }
};

struct ClipTimeline {
  std::string name = "AnimKeyframe Timeline";
  std::vector<ClipKey> keys;
};

enum class SplineSolver {
  kLinear,     // start, end
  kQuadratic,  // start, control, end
  kCubic,      // start, end, control by the start, control by the end
};

enum class Orientation { kManual, kLookAt };

struct Spline {
  Colour colour{1};
  SplineSolver solver = SplineSolver::kLinear;
};

struct PathTimeline {
  std::string name = "Object Path Timeline";
  double start_time = 0;
  double end_time = 0;
  std::vector<Vec3> points;  // in the solver's order
  Spline spline;
  Orientation orientation = Orientation::kManual;
  HierarchyPath look_at;
  // These four are kept for editors and do not affect play.
  Vec3 source_position{0};
  Quat source_rotation = kNoRotation;
  bool force_on_ground = false;
  double ground_height = 0;
};

struct EventTimeline {
  std::string name = "Event Timeline";
  std::vector<Event> events;  // in any order
};

using Timeline =
    std::variant<ObserverTimeline, TransformTimeline, ClipTimeline, PathTimeline, EventTimeline>;

}  // namespace orvik::cutscene
