#include "orvik/cutscene/stand_in/draft.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "orvik/base/error.h"

namespace orvik::cutscene::stand_in {
namespace {

constexpr double kRingRadius = 2.5;

std::string LastName(const std::string& hierarchy) {
  return hierarchy.substr(hierarchy.rfind('/') + 1);
}

std::string KindFolder(const std::string& model) {
  if (model.starts_with("n_")) return "npc";
  if (model.starts_with("m_")) return "monster";
  if (model.starts_with("player_")) return model.substr(0, model.rfind('_'));
  if (model.starts_with("cam_map")) return "camera";
  if (model.starts_with("mount_")) return "mount";
  if (model.starts_with("wing_")) return "wing";
  throw base::Error("\"{}\" is no known kind of model", model);
}

}  // namespace

Vec3 Mark::Around(double angle, double distance, double height) const {
  return position + FromEuler({0, facing + angle, 0}) * Vec3(0, height, distance);
}

const Role& Draft::RoleOf(std::string_view model) const {
  const auto role = std::ranges::find(description.cast, model, &Role::model);
  if (role == description.cast.end()) {
    throw base::Error("\"{}\" is not in the cast", model);
  }
  return *role;
}

Mark Draft::MarkOf(std::string_view model) const {
  if (model.empty()) return {};
  const auto place = static_cast<double>(&RoleOf(model) - description.cast.data());
  const double facing = 360 * place / static_cast<double>(description.cast.size());
  return {Mark{}.Around(facing, -kRingRadius, 0), facing};
}

InternalObject& Draft::AddNode(const std::string& hierarchy, const Transform& placement) {
  InternalObject& node = sequence.root.objects.emplace_back();
  node.name = LastName(hierarchy);
  node.hierarchy = hierarchy;
  node.position = placement.position;
  node.rotation = placement.rotation;
  return node;
}

ExternalActor& Draft::AddActor(const std::string& model, const Mark& mark) {
  std::vector<ExternalActor>& actors = sequence.root.actors;
  if (std::ranges::count(actors, model, &ExternalActor::hierarchy) > 0) {
    throw base::Error("\"{}\" appears twice", model);
  }
  ExternalActor& actor = actors.emplace_back();
  actor.asset_path =
      fmt::format("Assets/Resources/Prefab/role/{}/{}.prefab", KindFolder(model), model);
  actor.name = actor.hierarchy = model;
  actor.position = mark.position;
  actor.euler_degrees.y = mark.facing;
  return actor;
}

void Draft::AddContainer(const std::string& hierarchy, std::vector<Timeline> timelines) {
  const int index = static_cast<int>(sequence.containers.size());
  sequence.containers.push_back(
      {PathTo(hierarchy), index, "Timelines for " + LastName(hierarchy), std::move(timelines)});
}

HierarchyPath PathTo(std::string_view hierarchy) {
  return {fmt::format("{}/{}", kRootName, hierarchy)};
}

}  // namespace orvik::cutscene::stand_in
