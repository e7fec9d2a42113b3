// The records of the objects that a sequence creates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "orvik/cutscene/transform.h"

namespace orvik::cutscene {

inline constexpr std::string_view kRootName = "USSeqActorRoot";

// The skin of an actor who wears the local player's look.
inline constexpr std::string_view kSelfSkin = "Self";

// Names an object by its place below the actor root, "/" between the names and the root's own
// name in front or not. The empty path names nothing.
struct HierarchyPath {
  std::string path;
};

struct Camera {
  bool enabled = true;
  double field_of_view = 50;
  double near_clip = 0.3;
  double far_clip = 1000;
  std::string clear_flags = "Skybox";
  Colour background{0.19, 0.3, 0.47, 0.02};
  std::int32_t culling_mask = -98342913;
  double depth = 0;
  bool orthographic = false;
  std::optional<double> aspect;
};

// Fits a camera's aspect to the screen.
struct CameraAutoAspector {
  bool enabled = true;
};

// Lets shake events move a camera.
struct TimelineShaker {
  bool enabled = true;
};

// Marks a node that cameras look at.
struct EntityPositionFixer {
  bool enabled = true;
  Colour colour{1};
  double offset = 0;
};

using Component = std::variant<Camera, CameraAutoAspector, TimelineShaker, EntityPositionFixer>;

// A camera or a plain node.
struct InternalObject {
  std::string name;
  std::string hierarchy;  // the path below the root, ending in `name`
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  bool active = true;
  std::string layer = "Default";
  std::string tag = "Untagged";
  std::vector<Component> components;
};

// An instance of a model asset.
struct ExternalActor {
  std::string asset_path;
  std::string name;
  std::string hierarchy;  // the path below the root, through any bones, ending in `name`
  int hierarchy_depth = 0;
  int parent_actor = -1;  // the position of the actor in whose model this one hangs
  Vec3 position{0};
  Vec3 euler_degrees{0};
  Vec3 scale{1};
  std::string skin = "None";
  bool active = true;
  std::string layer = "CutsceneActor";
  std::string tag = "Untagged";
};

// An appearance preset. Its ids belong to the game's own tables.
struct ActorSkin {
  std::string name;
  std::string type;
  std::string career = "Undefine";
  int body = 0;
  int weapon = 0;
  int weapon_fashion = 0;
  int offhand = 0;
  int offhand_fashion = 0;
  int body_fashion = 0;
  int mount = 0;
  int awaken = 0;
  int enhancement_level = 0;
  int polymorph = 0;
};

struct ActorRoot {
  std::string name{kRootName};
  std::string hierarchy{kRootName};
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  std::string store_path;
  std::vector<InternalObject> objects;  // parents first
  std::vector<ExternalActor> actors;    // parents first
  std::vector<ActorSkin> skins;
  std::vector<std::string> sounds;   // every sound that events play, once each
  std::vector<std::string> effects;  // every effect that events show, once each
};

}  // namespace orvik::cutscene
