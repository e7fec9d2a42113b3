/*
 * Does the arithmetic of placements and rotations; FromEuler and LookRotation share FromRadians,
 * which fixes the order of the turns, and lengths below one threshold count as zero.
 */
#include "orvik/cutscene/transform.h"

#include <cmath>

namespace orvik::cutscene {
namespace {

constexpr double kNegligibleLength = 1e-9;

Quat FromRadians(double pitch, double yaw, double roll) {
  return glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0)) *
         glm::angleAxis(roll, Vec3(0, 0, 1));
}

}  // namespace

Transform Compose(const Transform& parent, const Transform& child) {
  // Scale acts before rotation: under a parent scaled by 2 and yawed 90 degrees, a child at (0, 0,
  // 1) lands 2 units along +x.
  return {parent.position + parent.rotation * (parent.scale * child.position),
          parent.rotation * child.rotation, parent.scale * child.scale};
}

Quat Normalised(const Quat& stored) {
  const double length = glm::length(stored);
  return length < kNegligibleLength ? kNoRotation : stored / length;
}

Quat FromEuler(const Vec3& degrees) {
  const Vec3 radians = glm::radians(degrees);
  return FromRadians(radians.x, radians.y, radians.z);
}

std::optional<Quat> LookRotation(const Vec3& direction) {
  if (glm::length(direction) < kNegligibleLength) return std::nullopt;
  // Angles, unlike a cross product with the up axis, stay defined straight up and down.
  const double pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  // (0, 1, 0) gives a pitch of -90 degrees, since a positive one tips +z down, and a yaw of 0.
  return FromRadians(pitch, std::atan2(direction.x, direction.z), 0);
}

}  // namespace orvik::cutscene
