#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace orvik::cutscene {

// Axes: +y is up and +z is an object's forward.
using Vec3 = glm::dvec3;
using Quat = glm::dquat;
using Colour = glm::dvec4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

// A placement relative to a parent. The rotation is of unit length.
struct Transform {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

// `child`, which is relative to `parent`, made relative to whatever `parent` is relative to.
Transform Compose(const Transform& parent, const Transform& child);

// A stored rotation at unit length; rounding leaves it off. Four zeros give no rotation.
Quat Normalised(const Quat& stored);

// Angles in degrees, applied as roll (z), then pitch (x), then yaw (y).
Quat FromEuler(const Vec3& degrees);

// Turns +z along `direction` without roll; none for a direction of no length.
std::optional<Quat> LookRotation(const Vec3& direction);

}  // namespace orvik::cutscene
