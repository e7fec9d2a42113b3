#include "orvik/cutscene/motion.h"

#include <algorithm>

#include <fmt/format.h>

#include "orvik/cutscene/samplers.h"

namespace orvik::cutscene {

Motion::Motion(Object& object, const TimelineContainer& container, ActorTree& tree, Stage& stage)
    : object_(&object), placement_(object.local) {
  for (const TransformTimeline* timeline : OfKind<TransformTimeline>(container.timelines)) {
    if (!timeline->keys.empty()) keys_ = timeline->keys;
  }
  for (const PathTimeline* path : OfKind<PathTimeline>(container.timelines)) {
    const size_t needed = PointCount(path->spline.solver);
    if (path->points.size() == needed) {
      const bool looks = path->orientation == Orientation::kLookAt;
      paths_.push_back({path->start_time, path, looks ? tree.Resolve(path->look_at) : nullptr});
    } else {
      const size_t count = path->points.size();
      stage.Warn(fmt::format("a path of \"{}\" has {} point{} where its solver takes {}",
                             object.path, count, count == 1 ? "" : "s", needed));
    }
  }
  std::ranges::stable_sort(paths_, {}, &Path::time);
}

void Motion::Move(double time) {
  object_->local = keys_.empty() ? placement_ : Sample(keys_, time);
  if (const Path* path = RulingPath(time)) object_->local.position = Sample(*path->timeline, time);
}

void Motion::Aim(double time) {
  const Path* path = RulingPath(time);
  if (!path || !path->target) return;
  const auto look = LookRotation(path->target->World().position - object_->World().position);
  if (!look) return;
  const Quat parent = object_->parent ? object_->parent->World().rotation : kNoRotation;
  object_->local.rotation = glm::conjugate(parent) * *look;
}

// Outside its span a path holds its nearer end, unless keys have something to say there.
const Motion::Path* Motion::RulingPath(double time) const {
  if (paths_.empty()) return nullptr;
  const Path* path = KeyAt<Path>(paths_, time);
  if (!path) return keys_.empty() ? &paths_.front() : nullptr;
  const double end = path->timeline->end_time;
  const bool keys_go_on = !keys_.empty() && keys_.back().time > end;
  return time > end && keys_go_on ? nullptr : path;
}

}  // namespace orvik::cutscene
