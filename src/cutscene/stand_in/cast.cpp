// Puts the cast on its marks and gives it its clips.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "orvik/base/error.h"
#include "orvik/cutscene/samplers.h"
#include "orvik/cutscene/stand_in/draft.h"
#include "orvik/cutscene/stand_in/staging.h"

namespace orvik::cutscene::stand_in {
namespace {

constexpr double kRunningSpeed = 4;  // units per second
constexpr double kLoopCycle = 1.33;
constexpr std::string_view kWingSlot = "Bip001/Bip_root/Bip_spline1/slot_wing";

// A run to the mark, then the actions, with idling in the gaps.
ClipTimeline Clips(const Role& role, double duration) {
  ClipTimeline timeline;
  double free_from = 0;
  const auto loop_until = [&](const char* clip, double until) {
    if (until <= free_from) return;
    const double cycle = std::min(kLoopCycle, until - free_from);
    timeline.keys.push_back({clip, free_from, cycle, std::string(kLoop), std::nullopt});
    free_from = until;
  };

  loop_until("run", role.arrives);
  bool holding = false;
  for (const Action& action : role.actions) {
    if (action.from < free_from) {
      throw base::Error("{} is still busy at {} and cannot begin \"{}\"", role.model, action.from,
                        action.clip);
    }
    if (!holding) loop_until("idle", action.from);
    timeline.keys.push_back({action.clip, action.from, action.length, "", std::nullopt});
    free_from = SpanEnd(action.from, action.length);
    holding = action.hold;
  }
  if (!holding) loop_until("idle", duration);
  return timeline;
}

// Hangs wings on the actor added last.
void AddWings(Draft& draft, const Role& role) {
  const int wearer = static_cast<int>(draft.sequence.root.actors.size()) - 1;
  ExternalActor& wings = draft.AddActor(role.wings, {});
  wings.hierarchy = fmt::format("{}/{}/{}", role.model, kWingSlot, role.wings);
  wings.hierarchy_depth = static_cast<int>(std::ranges::count(wings.hierarchy, '/'));
  wings.parent_actor = wearer;
  draft.AddContainer(wings.hierarchy, {Clips({}, draft.description.duration)});
}

}  // namespace

void StageCast(Draft& draft) {
  for (const Role& role : draft.description.cast) {
    if (role.self && !role.model.starts_with("player_")) {
      throw base::Error("{} cannot wear the player's look", role.model);
    }
    const Mark mark = draft.MarkOf(role.model);
    const Mark entrance{mark.Around(0, -kRunningSpeed * role.arrives, 0), mark.facing};
    ExternalActor& actor = draft.AddActor(role.model, entrance);
    if (role.self) actor.skin = kSelfSkin;

    std::vector<Timeline> timelines{Clips(role, draft.description.duration)};
    if (role.arrives > 0) {
      const Quat facing = FromEuler(actor.euler_degrees);
      TransformTimeline run;
      run.keys = {{0, entrance.position, facing}, {role.arrives, mark.position, facing}};
      timelines.emplace_back(std::move(run));
    }
    draft.AddContainer(role.model, std::move(timelines));
    if (!role.wings.empty()) AddWings(draft, role);
  }
}

}  // namespace orvik::cutscene::stand_in
