#pragma once

#include <string>
#include <string_view>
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

  const Role& RoleOf(std::string_view model) const;
  // The cast stands in a ring and faces inwards. The empty name is the middle of the ring.
  Mark MarkOf(std::string_view model) const;

  InternalObject& AddNode(const std::string& hierarchy, const Transform& placement);
  ExternalActor& AddActor(const std::string& model, const Mark& mark);
  void AddContainer(const std::string& hierarchy, std::vector<Timeline> timelines);
};

HierarchyPath PathTo(std::string_view hierarchy);

}  // namespace orvik::cutscene::stand_in
