#pragma once

#include <cstddef>
#include <string>

#include "orvik/cutscene/transform.h"

namespace orvik::cutscene {

// A member of a playing sequence's actor tree.
struct Object {
  enum class Kind {
    kNode,       // the root, a camera or a plain node
    kActor,      // an instance of a model
    kModelNode,  // a bone, slot or camera inside a model, which the model's clips move
  };

  size_t id = 0;  // counts from 0, the root, in the order of creation
  Kind kind = Kind::kNode;
  const Object* parent = nullptr;
  std::string name;
  std::string path;  // below the root; empty for the root itself
  Transform local;

  Transform World() const {
    Transform world = local;
    for (const Object* above = parent; above; above = above->parent) {
      world = Compose(above->local, world);
    }
    return world;
  }
};

}  // namespace orvik::cutscene
