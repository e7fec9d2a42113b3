// Gives each shot a camera of its own, and the sequence its cuts.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "orvik/base/error.h"
#include "orvik/cutscene/stand_in/draft.h"
#include "orvik/cutscene/stand_in/staging.h"

namespace orvik::cutscene::stand_in {
namespace {

constexpr Vec3 kEyeLevel{0, 1.5, 0};
constexpr double kShakeLength = 1;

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
    switch (shot_.move) {
      case Move::kStill:
        return AddCamera("", Facing(At(0, 7, 2.5)));
      case Move::kPush:
        return Push();
      case Move::kTrack:
        return Fly(Path(SplineSolver::kLinear, {At(-12, 7, 2), At(12, 7, 2)}), At(0, 7, 2));
      case Move::kArc:
        return Orbit(Path(SplineSolver::kQuadratic, {At(-35, 7, 2), At(0, 8.5, 2), At(35, 7, 2)}));
      case Move::kCrane:
        return Orbit(Path(SplineSolver::kCubic,
                          {At(-30, 14, 9), At(0, 6, 2), At(-22, 12, 8), At(-8, 8, 3)}));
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
    InternalObject& camera =
        draft_.AddNode(parent.empty() ? "USCamera" + tag_ : parent + "/USCamera", placement);
    camera.active = shot_.from == 0;
    camera.layer = "CutsceneActor";
    camera.tag = "MainCamera";
    Camera lens;
    lens.aspect = 1.78;
    camera.components = {lens, CameraAutoAspector{}};
    if (shot_.move == Move::kShake) camera.components.emplace_back(TimelineShaker{});
    return camera.hierarchy;
  }

  TransformTimeline Keys(const Transform& first, const Transform& last) const {
    TransformTimeline timeline;
    timeline.keys = {{shot_.from, first.position, first.rotation},
                     {until_, last.position, last.rotation}};
    return timeline;
  }

  PathTimeline Path(SplineSolver solver, std::vector<Vec3> points) const {
    PathTimeline path;
    path.start_time = shot_.from;
    path.end_time = until_;
    path.spline.solver = solver;
    path.source_position = points.front();
    path.points = std::move(points);
    return path;
  }

  std::string Push() {
    const Transform start = Facing(At(0, 9, 3));
    std::string camera = AddCamera("", start);
    draft_.AddContainer(camera, {Keys(start, Facing(At(0, 4, 1.8)))});
    return camera;
  }

  // The camera starts turned as if it looked at the subject from `viewpoint`.
  std::string Fly(PathTimeline path, const Vec3& viewpoint) {
    path.source_rotation = Facing(viewpoint).rotation;
    std::string camera = AddCamera("", {path.source_position, path.source_rotation});
    draft_.AddContainer(camera, {std::move(path)});
    return camera;
  }

  // The camera looks at a marker that sinks from the subject's eyes to the chest.
  std::string Orbit(PathTimeline path) {
    const std::string marker = "PosFixer" + tag_;
    const Vec3 eyes = subject_.position + kEyeLevel;
    draft_.AddNode(marker, {eyes}).components = {EntityPositionFixer{}};
    draft_.AddContainer(marker, {Path(SplineSolver::kLinear, {eyes, eyes - Vec3(0, 0.4, 0)})});
    path.orientation = Orientation::kLookAt;
    path.look_at = PathTo(marker);
    return Fly(path, path.source_position);
  }

  // The mount carries the keys, which leaves the camera below it free to shake.
  std::string Shake() {
    const std::string mount = "USShakeCamera" + tag_;
    const Transform start = Facing(At(0, 5, 1));
    draft_.AddNode(mount, start);
    std::string camera = AddCamera(mount, {});
    ShakeEvent shake;
    shake.time = shot_.from;
    shake.duration = std::min(kShakeLength, until_ - shot_.from);
    shake.target = PathTo(camera);
    EventTimeline events;
    events.events = {shake};
    draft_.AddContainer(mount, {Keys(start, Facing(At(0, 7, 1.2))), events});
    return camera;
  }

  std::string Rig() {
    if (shot_.model.empty() || shot_.clip.empty()) {
      throw base::Error("a rig shot needs a model and a clip");
    }
    draft_.AddActor(shot_.model, subject_);
    ClipTimeline clips;
    clips.keys = {{shot_.clip, shot_.from, until_ - shot_.from, "", std::nullopt}};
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
  draft.sequence.containers.push_back({{}, 0, "_Timelines for Observer", {}});
  ObserverTimeline observer;
  for (size_t i = 0; i < shots.size(); ++i) {
    const double until = i + 1 < shots.size() ? shots[i + 1].from : draft.description.duration;
    if (until <= shots[i].from) {
      throw base::Error("shot {} must begin before the next shot and before the end", i + 1);
    }
    observer.keys.push_back({shots[i].from, PathTo(ShotStager(draft, shots[i], i, until).Stage())});
  }
  draft.sequence.containers.front().timelines = {observer};
}

}  // namespace orvik::cutscene::stand_in
