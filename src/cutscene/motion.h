#pragma once

#include <span>
#include <vector>

#include "orvik/cutscene/actor_tree.h"
#include "orvik/cutscene/sequence.h"

namespace orvik::cutscene {

// The transform keys and paths of one object, and which of them rules when.
class Motion {
 public:
  // Paths that cannot be followed are dropped with a warning.
  Motion(Object& object, const TimelineContainer& container, ActorTree& tree, Stage& stage);

  bool empty() const { return keys_.empty() && paths_.empty(); }
  const Object& object() const { return *object_; }

  // Sets the object's local transform for `time`, all but the turn towards a look-at target.
  void Move(double time);
  // Turns the object to its target, if it has one at `time`. Call it once everything has moved.
  void Aim(double time);

 private:
  struct Path {
    double time;  // its start
    const PathTimeline* timeline;
    const Object* target;
  };

  const Path* RulingPath(double time) const;

  Object* object_;
  Transform placement_;
  std::span<const TransformKey> keys_;
  std::vector<Path> paths_;  // in ascending time
};

}  // namespace orvik::cutscene
