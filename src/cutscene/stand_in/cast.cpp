// Puts the cast on its marks and gives it its clips and keys.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "orvik/base/error.h"
#include "orvik/cutscene/samplers.h"
#include "orvik/cutscene/stand_in/draft.h"
#include "orvik/cutscene/stand_in/staging.h"

namespace orvik::cutscene::stand_in {
namespace {

constexpr double kRunningSpeed = 4;  // units per second
constexpr std::string_view kWingSlot = "Bip001/Bip_root/Bip_spline1/slot_wing";

// The actions in their order; none may begin before the one before it has ended.
ClipTimeline Clips(const std::string& model, const std::vector<Action>& actions) {
  ClipTimeline timeline;
  double free_from = 0;
  for (const Action& action : actions) {
    if (action.from < free_from) {
      throw base::Error("{} is still busy at {} and cannot begin \"{}\"", model, action.from,
                        action.clip);
    }
    timeline.keys.push_back(
        {action.clip, action.from, action.length, action.loop ? std::string(kLoop) : "", action.c});
    free_from = action.loop ? action.from + 0.01 : SpanEnd(action.from, action.length);
  }
  return timeline;
}

// A run in, or keys along a walk.
struct Moves {
  std::vector<TransformKey> keys;
  std::optional<PathTimeline> path;
};

Moves MovesOf(const Role& role, const Mark& mark, const Quat& facing) {
  Moves moves;
  if (role.arrives > 0) {
    const Vec3 entrance = mark.Around(0, -kRunningSpeed * role.arrives, 0);
    moves.keys = {{0, entrance, facing}, {role.arrives, mark.position, facing}};
    return moves;
  }
  const Vec3 end = mark.position + role.walk;
  if (!role.strides.empty()) {
    if (role.strides.size() != 2 || role.strides[1] <= role.strides[0]) {
      throw base::Error("{}: strides are a start and a later end", role.model);
    }
    PathTimeline& path = moves.path.emplace();
    path.start_time = role.strides[0];
    path.end_time = role.strides[1];
    path.points = {mark.position, end};
    path.source_position = mark.position;
    path.source_rotation = facing;
  }
  // A steady pace from the first key to the last, which stands at the end of the walk; on a
  // path the keys before it lie where the path has the actor then.
  const std::vector<double>& times = role.keys;
  if (std::ranges::adjacent_find(times, std::greater_equal{}) != times.end()) {
    throw base::Error("{}: keys must stand in the order of their times", role.model);
  }
  if (!role.along.empty() && role.along.size() != times.size()) {
    throw base::Error("{}: along gives a place for each key", role.model);
  }
  for (size_t i = 0; i < times.size(); ++i) {
    double along = i == 0 ? 0 : (times[i] - times[0]) / (times.back() - times[0]);
    if (!role.along.empty()) along = role.along[i];
    if (moves.path && i + 1 < times.size()) {
      const double span = moves.path->end_time - moves.path->start_time;
      along = std::clamp((times[i] - moves.path->start_time) / span, 0.0, 1.0);
    }
    moves.keys.push_back({times[i], mark.position + along * role.walk, facing, Vec3(role.scale)});
  }
  return moves;
}

// Hangs wings on the actor added last.
void AddWings(Draft& draft, const Role& role) {
  const int wearer = static_cast<int>(draft.sequence.root.actors.size()) - 1;
  ExternalActor& wings = draft.AddActor(
      role.wings, {}, fmt::format("{}/{}/{}", role.Hierarchy(), kWingSlot, role.wings));
  wings.parent_actor = wearer;
  if (!role.wing_actions.empty()) {
    draft.AddContainer(wings.hierarchy, {Clips(role.wings, role.wing_actions)});
  }
}

}  // namespace

// The presets as they are given, each with the plain look of its kind.
void AddPresets(Draft& draft) {
  for (const Preset& preset : draft.description.presets) {
    if (preset.type != "Npc" && preset.type != "Player" && preset.type != "Monster") {
      throw base::Error(R"(preset {}: type "{}" is none of "Npc", "Player" and "Monster")",
                        preset.name, preset.type);
    }
    if (std::ranges::count(draft.sequence.root.skins, preset.name, &ActorSkin::name) > 0) {
      throw base::Error("two presets are called {}", preset.name);
    }
    draft.sequence.root.skins.push_back(
        {.name = preset.name, .type = preset.type, .career = preset.career, .body = preset.body});
  }
}

void StageCast(Draft& draft) {
  AddPresets(draft);
  for (const Role& role : draft.description.cast) {
    if (role.self && !role.model.starts_with("player_")) {
      throw base::Error("{} cannot wear the player's look", role.model);
    }
    Mark mark = draft.MarkOf(role.model);
    // Whoever walks faces the way they go.
    if (!role.facing && role.keys.size() > 1 && glm::length(role.walk) > 0) {
      mark.facing = glm::degrees(std::atan2(role.walk.x, role.walk.z));
    }
    if (role.turned) {
      const Vec3 ahead = Normalised(*role.turned) * Vec3(0, 0, 1);
      mark.facing = glm::degrees(std::atan2(ahead.x, ahead.z));
    }
    const Quat facing = role.turned ? *role.turned : FromEuler({0, mark.facing, 0});
    Moves moves = MovesOf(role, mark, facing);
    // Built where its first key has it, so that nothing jumps when the keys take over.
    const Vec3 placed = moves.keys.empty() ? mark.position : moves.keys.front().position;
    if (!role.under.empty()) draft.EnsureNode(role.under);
    ExternalActor& actor =
        draft.AddActor(role.model, {placed, mark.facing}, role.Hierarchy(), role.folder);
    if (role.self) actor.skin = kSelfSkin;

    std::vector<Timeline> timelines;
    if (!role.actions.empty()) timelines.emplace_back(Clips(role.model, role.actions));
    if (!moves.keys.empty())
      timelines.emplace_back(TransformTimeline{.keys = std::move(moves.keys)});
    if (moves.path) timelines.emplace_back(std::move(*moves.path));
    if (!timelines.empty()) draft.AddContainer(role.Hierarchy(), std::move(timelines));
    if (!role.wings.empty()) AddWings(draft, role);
  }
}

}  // namespace orvik::cutscene::stand_in
