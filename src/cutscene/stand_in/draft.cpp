/*
 * Builds up the objects, containers and event timelines of a sequence from names in its
 * description. A name is looked up among the models of the cast first; any other is taken as a
 * path and gets a plain node if nothing stands there yet. An event goes from its placing to an
 * object, to that object's container and to a timeline remembered in `tracks` by index. Those
 * indexes stay right only while containers and timelines are added at the end, never inserted
 * earlier or removed.
 */
#include "orvik/cutscene/stand_in/draft.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "orvik/base/error.h"

namespace orvik::cutscene::stand_in {
namespace {

constexpr double kRingRadius = 2.5;

std::string LastName(const std::string& hierarchy) {
  // Without a slash, rfind answers npos, and npos + 1 wraps round to 0, so the whole string is
  // kept.
  return hierarchy.substr(hierarchy.rfind('/') + 1);
}

std::string KindFolder(const std::string& model) {
  if (model.starts_with("n_")) return "npc";
  if (model.starts_with("m_")) return "monster";
  // Players have a folder for each model less its last part: "player_a_01" lies in "player_a".
  if (model.starts_with("player_")) return model.substr(0, model.rfind('_'));
  if (model.starts_with("cam_map")) return "camera";
  if (model.starts_with("mount_")) return "mount";
  if (model.starts_with("wing_")) return "wing";
  throw base::Error("\"{}\" is no known kind of model", model);
}

}  // namespace

Vec3 Mark::Around(double angle, double distance, double height) const {
  // Height lies along the axis of the turn, so the angle leaves it alone. A negative distance
  // leads backwards.
  return position + FromEuler({0, facing + angle, 0}) * Vec3(0, height, distance);
}

const Role& Draft::RoleOf(std::string_view model) const {
  const auto role = std::ranges::find(description.cast, model, &Role::model);
  if (role == description.cast.end()) {
    throw base::Error("\"{}\" is not in the cast", model);
  }
  // This must stay a reference into the cast, as MarkOf works out the role's index from its
  // address.
  return *role;
}

Mark Draft::MarkOf(std::string_view model) const {
  if (model.empty()) return {};
  const Role& role = RoleOf(model);
  // Half a step round the ring, so that nobody stands unturned by chance.
  const auto place = static_cast<double>(&role - description.cast.data()) + 0.5;
  const double facing = 360 * place / static_cast<double>(description.cast.size());
  // Standing behind the middle by the radius makes the role look at it. In a cast of four, the
  // first has place 0.5, so it faces 45 degrees and stands 2.5 back from the centre along that
  // line.
  Mark mark{Mark{}.Around(facing, -kRingRadius, 0), facing};
  if (role.mark) mark.position = *role.mark;
  if (role.facing) mark.facing = *role.facing;
  return mark;
}

// The reference lasts until the next object is added, which may move the list. Paths already in
// use are not refused here, so callers test for them first.
InternalObject& Draft::AddNode(const std::string& hierarchy, const Transform& placement) {
  InternalObject& node = sequence.root.objects.emplace_back();
  node.name = LastName(hierarchy);
  node.hierarchy = hierarchy;
  node.position = placement.position;
  node.rotation = placement.rotation;
  return node;
}

ExternalActor& Draft::AddActor(const std::string& model, const Mark& mark, std::string hierarchy,
                               std::string_view folder) {
  if (hierarchy.empty()) hierarchy = model;
  std::vector<ExternalActor>& actors = sequence.root.actors;
  if (HasObject(hierarchy)) throw base::Error("\"{}\" appears twice", hierarchy);
  ExternalActor& actor = actors.emplace_back();
  actor.asset_path =
      fmt::format("Assets/Resources/{}/role/{}/{}.prefab", folder, KindFolder(model), model);
  // The name has to be taken before the path is moved from on the next line.
  actor.name = LastName(hierarchy);
  actor.hierarchy = std::move(hierarchy);
  actor.hierarchy_depth = static_cast<int>(std::ranges::count(actor.hierarchy, '/'));
  actor.position = mark.position;
  actor.euler_degrees.y = mark.facing;
  return actor;
}

std::string Draft::HierarchyOf(const std::string& name) const {
  const auto role = std::ranges::find(description.cast, name, &Role::model);
  return role == description.cast.end() ? name : role->Hierarchy();
}

std::string Draft::Place(const std::string& name) {
  const auto role = std::ranges::find(description.cast, name, &Role::model);
  if (role != description.cast.end()) return role->Hierarchy();
  EnsureNode(name);
  return name;
}

bool Draft::HasObject(std::string_view hierarchy) const {
  const ActorRoot& root = sequence.root;
  return std::ranges::count(root.objects, hierarchy, &InternalObject::hierarchy) +
             std::ranges::count(root.actors, hierarchy, &ExternalActor::hierarchy) >
         0;
}

void Draft::EnsureNode(const std::string& hierarchy) {
  if (HasObject(hierarchy)) return;
  const size_t parent = hierarchy.rfind('/');
  if (parent != std::string::npos) {
    // Parents come before their children in the list: "a/b/c" adds "a", then "a/b", then itself.
    // An actor counts as a parent too and ends the climb.
    EnsureNode(hierarchy.substr(0, parent));
    AddNode(hierarchy, {});
    return;
  }
  // Directly below the root it stands at the world's origin, unturned, wherever the root is; the
  // root turns as its rotation reads once rounded to the file's two decimals.
  const Quat back = glm::conjugate(Normalised(InHundredths(sequence.root.rotation)));
  // This undoes the root's placement: for a root at (3, 0, 0), unturned, the node gets (-3, 0, 0).
  // The conjugate is the inverse only of a unit quaternion, and rounding spoils the length, hence
  // Normalised.
  AddNode(hierarchy, {back * -sequence.root.position, back});
}

void Draft::AddContainer(const std::string& hierarchy, std::vector<Timeline> timelines) {
  sequence.containers.push_back(
      {PathTo(hierarchy), 0, "Timelines for " + LastName(hierarchy), std::move(timelines)});
}

// The reference lasts until another container is added.
TimelineContainer& Draft::ContainerOf(const std::string& hierarchy) {
  const HierarchyPath path = PathTo(hierarchy);
  const auto found = std::ranges::find(sequence.containers, path.path,
                                       [](const TimelineContainer& c) { return c.object.path; });
  if (found != sequence.containers.end()) return *found;
  AddContainer(hierarchy, {});
  return sequence.containers.back();
}

void Draft::AddEvent(const Placing& placing, std::string_view track, Event event) {
  const std::string at = Place(placing.at);
  const std::string name = placing.track.empty() ? std::string(track) : placing.track;
  // The key holds the name as the placing spells it, not the path it leads to.
  auto [known, is_new] = tracks.try_emplace({placing.at, name});
  if (is_new) {
    TimelineContainer& container = ContainerOf(at);
    // The timeline's index is the count before it is added, so this must precede the emplace_back.
    known->second = {static_cast<size_t>(&container - sequence.containers.data()),
                     container.timelines.size()};
    container.timelines.emplace_back(EventTimeline{});
  }
  auto& timeline = std::get<EventTimeline>(
      sequence.containers[known->second.first].timelines[known->second.second]);
  // An event without a label leaves the name as it is; among several labels the last one stays.
  if (!placing.label.empty()) timeline.name = placing.label;
  timeline.events.push_back(std::move(event));
}

Quat InHundredths(const Quat& rotation) {
  Quat rounded;
  // A component of 0.7071 becomes 0.71, so the result is in general no longer of unit length.
  for (int i = 0; i < 4; ++i) rounded[i] = std::round(rotation[i] * 100) / 100;
  return rounded;
}

HierarchyPath PathTo(std::string_view hierarchy) {
  return {fmt::format("{}/{}", kRootName, hierarchy)};
}

}  // namespace orvik::cutscene::stand_in
