// Gives each shot a camera of its own, and the sequence its cuts.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "orvik/base/error.h"
#include "orvik/cutscene/samplers.h"
#include "orvik/cutscene/stand_in/description_format.h"
#include "orvik/cutscene/stand_in/draft.h"
#include "orvik/cutscene/stand_in/staging.h"

namespace orvik::cutscene::stand_in {
namespace {

constexpr Vec3 kEyeLevel{0, 1.5, 0};

SplineSolver SolverOf(Move move) {
  switch (move) {
    case Move::kArc:
      return SplineSolver::kQuadratic;
    case Move::kCrane:
      return SplineSolver::kCubic;
    default:
      return SplineSolver::kLinear;
  }
}

// How a marker moves: on a path like that of one of the camera moves, or not at all.
Move MarkerMove(const std::string& marker) {
  for (const Move move : {Move::kTrack, Move::kArc, Move::kCrane, Move::kStill}) {
    if (marker == Format<Move>::kNames[static_cast<size_t>(move)]) return move;
  }
  throw base::Error(R"(marker: "{}" is none of "track", "arc", "crane" and "still")", marker);
}

class ShotStager {
 public:
  ShotStager(Draft& draft, const Shot& shot, size_t number, double until)
      : draft_(draft),
        shot_(shot),
        until_(until),
        subject_(draft.MarkOf(shot.on)),
        tag_(number == 0 ? "" : fmt::format(" ({})", number)) {}

  // Answers the path of the camera below the root.
  std::string Stage() {
    if (shot_.move != Move::kStill && until_ <= shot_.from) {
      throw base::Error("the {} shot at {:.2f} must begin before the next shot and before the end",
                        Format<Move>::kNames[static_cast<size_t>(shot_.move)], shot_.from);
    }
    switch (shot_.move) {
      case Move::kStill:
        return Still();
      case Move::kPush:
        return Push();
      case Move::kTrack:
      case Move::kArc:
      case Move::kCrane:
        return Orbit(CameraPath());
      case Move::kShake:
        return Shake();
      case Move::kRig:
        break;
    }
    return Rig();
  }

 private:
  Vec3 At(double angle, double distance, double height) const {
    return subject_.Around(shot_.angle + angle, distance, height);
  }

  Transform Facing(const Vec3& from) const {
    return {from, LookRotation(subject_.position + kEyeLevel - from).value()};
  }

  std::string AddCamera(const std::string& parent, const Transform& placement) {
    std::string name = shot_.camera;
    if (name.empty()) name = parent.empty() ? "USCamera" + tag_ : "USCamera";
    InternalObject& camera = draft_.AddNode(parent.empty() ? name : parent + "/" + name, placement);
    camera.active = shot_.from == 0;
    camera.layer = "CutsceneActor";
    camera.tag = "MainCamera";
    Camera lens;
    lens.field_of_view = shot_.fov;
    lens.culling_mask = shot_.mask;
    if (shot_.aspect > 0) {
      lens.aspect = shot_.aspect;
    } else {
      lens.background.a = 0;
    }
    camera.components = {lens, CameraAutoAspector{}};
    if (shot_.move == Move::kShake) camera.components.emplace_back(TimelineShaker{});
    return camera.hierarchy;
  }

  // `count` keys spread evenly over the shot, from `first` to `last`; equal ones hold still.
  TransformTimeline Keys(const Transform& first, const Transform& last, int count) const {
    TransformTimeline timeline;
    for (int i = 0; i < count; ++i) {
      const double along = count == 1 ? 0 : static_cast<double>(i) / (count - 1);
      const double time = shot_.from + along * (until_ - shot_.from);
      timeline.keys.push_back({time, glm::mix(first.position, last.position, along),
                               glm::slerp(first.rotation, last.rotation, along)});
    }
    return timeline;
  }

  int KeyCount(int usual) const { return shot_.keys < 0 ? usual : shot_.keys; }

  // The points of a curve that sweeps past the subject at `distance`.
  PathTimeline Path(Move move, double distance) const {
    PathTimeline path;
    path.start_time = shot_.from;
    path.end_time = until_;
    path.spline.solver = SolverOf(move);
    switch (path.spline.solver) {
      case SplineSolver::kLinear:
        path.points = {At(-12, distance, 2), At(12, distance, 2)};
        break;
      case SplineSolver::kQuadratic:
        path.points = {At(-35, distance, 2), At(0, distance + 1.5, 2), At(35, distance, 2)};
        break;
      case SplineSolver::kCubic:
        path.points = {At(-30, distance + 7, 9), At(0, distance - 1, 2), At(-22, distance + 5, 8),
                       At(-8, distance + 1, 3)};
        break;
    }
    path.source_position = path.points.front();
    return path;
  }

  std::string Still() {
    const Transform placement = Facing(At(0, 7, 2.5));
    std::string camera = AddCamera("", placement);
    if (KeyCount(0) > 0) draft_.AddContainer(camera, {Keys(placement, placement, KeyCount(0))});
    return camera;
  }

  std::string Push() {
    const Transform start = Facing(At(0, 9, 3));
    std::string camera = AddCamera("", start);
    draft_.AddContainer(camera, {Keys(start, Facing(At(0, 4, 1.8)), KeyCount(2))});
    return camera;
  }

  // The thing the camera looks at, and where it stands at first: a node of the scene, or a marker
  // at the subject's eyes that sinks to the chest, on a path of its own or keyed still. The
  // marker's container comes first, so that it has moved before the camera turns to it.
  std::pair<std::string, Vec3> LookAt() {
    if (!shot_.looks_at.empty()) {
      draft_.EnsureNode(shot_.looks_at);
      const auto& objects = draft_.sequence.root.objects;
      const auto node = std::ranges::find(objects, shot_.looks_at, &InternalObject::hierarchy);
      return {shot_.looks_at, node == objects.end() ? Vec3(0) : node->position};
    }
    // The first marker of a sequence is "PosFixer", a second "PosFixer (1)".
    const auto& placed = draft_.sequence.root.objects;
    const bool first = std::ranges::none_of(placed, [](const InternalObject& object) {
      return object.hierarchy.starts_with("PosFixer");
    });
    if (!first && std::ranges::count(placed, "PosFixer (1)", &InternalObject::hierarchy) > 0) {
      throw base::Error("a sequence holds two markers at most");
    }
    const std::string marker = first ? "PosFixer" : "PosFixer (1)";
    const Vec3 eyes = subject_.position + kEyeLevel;
    draft_.AddNode(marker, {eyes}).components = {EntityPositionFixer{}};
    const Move move = MarkerMove(shot_.marker);
    if (move == Move::kStill) {
      draft_.AddContainer(marker, {Keys({eyes}, {eyes}, 1)});
      return {marker, eyes};
    }
    PathTimeline path = Path(move, 0.5);
    path.start_time -= shot_.marker_lead;
    const Vec3 drop = eyes - Vec3(0, 0.4, 0) - path.points.back();
    for (Vec3& point : path.points) point += drop;
    path.source_position = path.points.front();
    draft_.sequence.root.objects.back().position = path.points.front();
    draft_.AddContainer(marker, {path});
    return {marker, path.points.front()};
  }

  PathTimeline CameraPath() const {
    PathTimeline path = Path(shot_.move, 7);
    if (shot_.path_from >= 0) path.start_time = shot_.path_from;
    return path;
  }

  // The camera starts on the path's first point, facing the subject.
  std::string Orbit(PathTimeline path) {
    const auto [target, target_start] = LookAt();
    path.orientation = Orientation::kLookAt;
    path.look_at = PathTo(target);
    path.source_rotation = LookRotation(target_start - path.source_position).value_or(kNoRotation);
    const Transform start{path.source_position, path.source_rotation};
    std::string camera = AddCamera("", start);
    std::vector<Timeline> timelines;
    if (KeyCount(0) > 0) {
      TransformTimeline keys = Keys(start, start, KeyCount(0));
      // Keys left from before the path, which wins over them: back from it, facing the target.
      for (TransformKey& key : keys.keys) {
        if (shot_.stray == 0) break;
        const Vec3 on = Sample(path, key.time);
        key.position = on + shot_.stray * glm::normalize(on - target_start);
        key.rotation = LookRotation(target_start - key.position).value_or(kNoRotation);
      }
      timelines.emplace_back(std::move(keys));
    }
    timelines.emplace_back(std::move(path));
    draft_.AddContainer(camera, std::move(timelines));
    return camera;
  }

  // The mount carries the keys, which leaves the camera below it free to shake.
  std::string Shake() {
    const std::string mount = "USShakeCamera" + tag_;
    const Transform start = Facing(At(0, 5, 1));
    draft_.AddNode(mount, start);
    std::string camera = AddCamera(mount, {});
    draft_.AddContainer(mount, {Keys(start, Facing(At(0, 7, 1.2)), KeyCount(2))});
    for (const stand_in::Shake& wanted : shot_.shakes) {
      ShakeEvent shake;
      shake.time = wanted.from;
      shake.duration = wanted.length;
      shake.power = wanted.power;
      shake.pattern = wanted.pattern;
      shake.target = PathTo(camera);
      Placing placing = wanted;
      if (placing.at.empty()) placing.at = mount;
      draft_.AddEvent(placing, "shakes", shake);
    }
    return camera;
  }

  std::string Rig() {
    if (shot_.model.empty() || shot_.clip.empty()) {
      throw base::Error("a rig shot needs a model and a clip");
    }
    ExternalActor& rig = draft_.AddActor(shot_.model, subject_);
    if (shot_.turn) rig.euler_degrees = *shot_.turn;
    ClipTimeline clips;
    const double from = shot_.clip_from < 0 ? shot_.from : shot_.clip_from;
    const double length = shot_.clip_length > 0 ? shot_.clip_length : until_ - from;
    clips.keys = {{shot_.clip, from, length, "", shot_.c}};
    draft_.AddContainer(shot_.model, {clips});
    return shot_.model + "/cameraComponent_01";
  }

  Draft& draft_;
  const Shot& shot_;
  double until_;
  Mark subject_;
  std::string tag_;  // tells this shot's objects from those of the others
};

}  // namespace

void StageShots(Draft& draft) {
  const std::vector<Shot>& shots = draft.description.shots;
  if (shots.empty()) throw base::Error("there must be at least one shot");
  const std::string& label = draft.description.observer_label;
  draft.sequence.containers.push_back(
      {{}, 0, label.empty() ? "_Timelines for Observer" : label, {}});
  ObserverTimeline observer;
  if (draft.description.blank_first_cut) observer.keys.push_back({0, {}});
  for (size_t i = 0; i < shots.size(); ++i) {
    // A shot lasts until the next one in time, or the end; one that begins later lasts no time.
    double until = std::max(shots[i].from, draft.description.duration);
    for (const Shot& other : shots) {
      if (other.from > shots[i].from) until = std::min(until, other.from);
      if (&other != &shots[i] && other.from == shots[i].from) {
        throw base::Error("two shots begin at {}", other.from);
      }
    }
    observer.keys.push_back({shots[i].from, PathTo(ShotStager(draft, shots[i], i, until).Stage())});
  }
  draft.sequence.containers.front().timelines = {observer};
}

}  // namespace orvik::cutscene::stand_in
