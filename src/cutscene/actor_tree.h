#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/cutscene/actor_root.h"
#include "orvik/cutscene/object.h"
#include "orvik/cutscene/stage.h"

namespace orvik::cutscene {

// The objects of a playing sequence. Of the nodes inside models it holds only those that paths
// have reached.
class ActorTree {
 public:
  struct Actor {
    const Object* object;
    const ExternalActor* record;
  };

  // Builds the root on the stage. An object that cannot be built is left out with a warning, and
  // so is what hangs below it.
  ActorTree(const ActorRoot& root, Stage& stage);
  ActorTree(const ActorTree&) = delete;
  ActorTree& operator=(const ActorTree&) = delete;

  // The object that a path names, or null. A path that is not empty and leads nowhere is warned of.
  Object* Resolve(const HierarchyPath& reference);

  // Takes the poses of the model nodes from the stage.
  void FollowModels();

  const std::vector<Actor>& actors() const { return actors_; }

 private:
  Object* Walk(std::string_view path);
  Object* Child(const Object& parent, std::string_view name);
  // Makes the object unless `create` declines it.
  Object* Add(Object::Kind kind, const Object& parent, std::string_view name,
              const Transform& local, const std::function<bool(const Object&)>& create);
  // Null, after a warning, when the parent is missing or the place is taken.
  const Object* ParentFor(const std::string& hierarchy, const std::string& name);

  Stage& stage_;
  std::deque<Object> objects_;  // a deque, so that pointers to objects stay valid
  std::map<std::string, Object*> by_path_;
  std::vector<Actor> actors_;
  std::vector<Object*> model_nodes_;
};

}  // namespace orvik::cutscene
