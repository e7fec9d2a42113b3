#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvik/cutscene/sequence.h"
#include "orvik/cutscene/stand_in/description.h"

namespace orvik::cutscene::stand_in {

// Where somebody stands, relative to the root, and the way they face.
struct Mark {
  Vec3 position{0};
  double facing = 0;  // degrees

  // The point `distance` away and `height` up, `angle` degrees around from straight ahead.
  Vec3 Around(double angle, double distance, double height) const;
};

// A sequence being staged from its description. What is wrong with the description is thrown as
// base::Error.
struct Draft {
  const Description& description;
  CutsceneSequence sequence;
  // The event timelines made so far: a container's position and the timeline's within it.
  std::map<std::pair<std::string, std::string>, std::pair<size_t, size_t>> tracks;

  const Role& RoleOf(std::string_view model) const;
  // The cast stands in a ring and faces inwards, unless a role says where it stands. The empty
  // name is the middle of the ring.
  Mark MarkOf(std::string_view model) const;

  bool HasObject(std::string_view hierarchy) const;
  InternalObject& AddNode(const std::string& hierarchy, const Transform& placement);
  // A plain node, and any of its parents that are missing, unless it exists: at the world's
  // origin below the root, at its parent's origin below another node.
  void EnsureNode(const std::string& hierarchy);
  // An actor named after its model below the root, unless given its path there.
  ExternalActor& AddActor(const std::string& model, const Mark& mark, std::string hierarchy = {},
                          std::string_view folder = "Prefab");
  // The path of the actor of a member of the cast, else `name` itself.
  std::string HierarchyOf(const std::string& name) const;
  // The same, making `name` a plain node (EnsureNode) when it is no member of the cast.
  std::string Place(const std::string& name);
  void AddContainer(const std::string& hierarchy, std::vector<Timeline> timelines);
  // The container of an object, made at the end of the list when there is none yet.
  TimelineContainer& ContainerOf(const std::string& hierarchy);
  // Puts an event in the timeline `track` of the container of `at`, which is made when missing.
  void AddEvent(const Placing& placing, std::string_view track, Event event);
};

HierarchyPath PathTo(std::string_view hierarchy);

// A rotation as the file holds it, each component rounded to hundredths.
Quat InHundredths(const Quat& rotation);

}  // namespace orvik::cutscene::stand_in
