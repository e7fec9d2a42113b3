// Gives a sequence its fades, dialog, effects, sounds and the timelines that editing left empty.

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "orvik/base/error.h"
#include "orvik/cutscene/samplers.h"
#include "orvik/cutscene/stand_in/draft.h"
#include "orvik/cutscene/stand_in/staging.h"

namespace orvik::cutscene::stand_in {
namespace {

constexpr double kBoxMargin = 0.2;  // the box is open this long before and after its lines

// Keeps the order of first use. An asset used by several events is listed once in the root, whose
// lists the stage preloads.
void ListOnce(std::vector<std::string>& assets, const std::string& asset) {
  if (std::ranges::count(assets, asset) == 0) assets.push_back(asset);
}

// A plain ease between the ends of the shape, or the keys as given.
FadeCurve CurveOf(const Fade& fade) {
  FadeCurve curve;
  if (fade.curve.empty()) {
    // Opacity is that of the cover, so "in" runs from 1 down to 0 and "out" from 0 up to 1. A
    // "dip" of length 2 has the keys 0 at 0, 1 at 1 and 0 at 2.
    const double high = fade.shape == "in" ? 1 : 0;
    curve.keys.push_back({0, high});
    if (fade.shape == "dip") curve.keys.push_back({fade.length / 2, 1});
    curve.keys.push_back({fade.length, fade.shape == "out" ? 1.0 : 0.0});
    return curve;
  }
  // The one slope given serves both sides of its key, so the curve has no corner there.
  for (const Vec3& key : fade.curve) curve.keys.push_back({key.x, key.y, 0, key.z, key.z});
  for (size_t i = 1; i < curve.keys.size(); ++i) {
    if (curve.keys[i].time <= curve.keys[i - 1].time) {
      throw base::Error("the fade at {:.2f}: its curve must go forward in time", fade.from);
    }
  }
  // CoverOpacity jumps to the last key's value when the fade's duration is over, so the two ends
  // must agree. The tolerance allows for rounded figures: a last key at 1.333 passes for a length
  // of 1.33, one at 1.34 does not.
  if (std::abs(curve.keys.back().time - fade.length) > 0.005) {
    throw base::Error("the fade at {:.2f}: its curve must end at its length", fade.from);
  }
  return curve;
}

void AddFades(Draft& draft) {
  // Pointers are sorted in place of the fades, so the events below are still added in the
  // description's order.
  std::vector<const Fade*> in_time;
  for (const Fade& fade : draft.description.fades) in_time.push_back(&fade);
  std::ranges::sort(in_time, {}, &Fade::from);
  for (size_t i = 1; i < in_time.size(); ++i) {
    // Comparing neighbours is enough, as an earlier overlap has already thrown. Fades may touch:
    // one from 0.1 lasting 0.2 lets the next begin at 0.3.
    if (in_time[i]->from < SpanEnd(in_time[i - 1]->from, in_time[i - 1]->length)) {
      throw base::Error("the fade at {:.2f} overlaps the one before", in_time[i]->from);
    }
  }
  for (const Fade& wanted : draft.description.fades) {
    FadeEvent fade;
    fade.time = wanted.from;
    fade.duration = wanted.length;
    fade.colour = wanted.colour;
    fade.curve = CurveOf(wanted);
    if (wanted.back) fade.layer = "Back";
    draft.AddEvent(wanted, "fades", std::move(fade));
  }
}

// The box spans the lines, unless the description says where it stands.
void AddDialog(Draft& draft) {
  const Description& description = draft.description;
  const std::vector<Line>& lines = description.lines;
  // The box below takes its ends from the first and last line, which holds only while the lines
  // ascend.
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].from <= lines[i - 1].from) {
      throw base::Error("the lines must stand in the order of their times");
    }
  }
  Box box;
  if (description.box) {
    box = *description.box;
  } else if (!lines.empty()) {
    box.from = std::max(0.0, lines.front().from - kBoxMargin);
    // Lines at 1 and 4, the last lasting 2, give a box from 0.8 with a length of 5.4, closing at
    // 6.2. A last line without a length counts as 0 here, which leaves it just the margin.
    box.length = lines.back().from + lines.back().length.value_or(0) + kBoxMargin - box.from;
  } else {
    return;
  }
  draft.AddEvent(box, "box", DialogBoxEvent{{box.from, box.length}});
  for (const Line& line : lines) {
    // This can only fail for a box that the description gives. The start alone is tested, and it
    // may fall on the very moment of closing.
    if (line.from < box.from || line.from > SpanEnd(box.from, box.length)) {
      throw base::Error("the line at {:.2f} lies outside its box", line.from);
    }
    draft.AddEvent(line, "lines",
                   DialogLineEvent{{line.from, line.length.value_or(0)}, line.subtitle, line.self});
  }
}

void AddEffects(Draft& draft) {
  for (size_t i = 0; i < draft.description.effects.size(); ++i) {
    const Effect& wanted = draft.description.effects[i];
    EffectEvent effect;
    effect.time = wanted.from;
    effect.duration = wanted.length;
    effect.asset = wanted.asset;
    effect.slot = wanted.slot;
    effect.scale = wanted.scale;
    // An effect on an object takes its place from the target and slot, so the description's
    // position and turn are not passed on.
    if (wanted.on.empty()) {
      effect.position = wanted.position;
      effect.euler_degrees = wanted.turn;
    } else {
      effect.target = PathTo(draft.Place(wanted.on));
    }
    ListOnce(draft.sequence.root.effects, wanted.asset);
    draft.AddEvent(wanted, fmt::format("effect {}", i), std::move(effect));
  }
}

void AddSounds(Draft& draft) {
  for (size_t i = 0; i < draft.description.sounds.size(); ++i) {
    const Sound& wanted = draft.description.sounds[i];
    ListOnce(draft.sequence.root.sounds, wanted.asset);
    draft.AddEvent(wanted, fmt::format("sound {}", i),
                   SoundEvent{{wanted.from, wanted.length}, wanted.asset, wanted.offset});
  }
}

Timeline EmptyOf(const std::string& kind) {
  if (kind == "events") return EventTimeline{};
  if (kind == "keys") return TransformTimeline{};
  if (kind == "clips") return ClipTimeline{};
  throw base::Error("\"{}\" is no kind of left-over timeline", kind);
}

void AddDrift(Draft& draft) {
  if (!draft.description.drift) return;
  const Drift& drift = *draft.description.drift;
  if (drift.to <= drift.from) throw base::Error("{} must drift for a while", drift.at);
  // The node must exist before the search below, whose result is dereferenced without a test.
  draft.EnsureNode(drift.at);
  PathTimeline path;
  path.start_time = drift.from;
  path.end_time = drift.to;
  path.spline.solver = SplineSolver::kQuadratic;
  // Three points, as the quadratic solver needs. The middle one only pulls the curve: halfway the
  // node is at (0, 1.75, 0.5).
  path.points = {{-1.5, 1, 0}, {0, 2.5, 1}, {1.5, 1, 0}};
  path.source_position = path.points.front();
  path.orientation = Orientation::kLookAt;
  path.look_at = PathTo(drift.at);
  // It waits on its start point, so that is where it is built.
  std::ranges::find(draft.sequence.root.objects, drift.at, &InternalObject::hierarchy)->position =
      path.points.front();
  // The move comes last because the node's position is read from the path's points above.
  draft.ContainerOf(drift.at).timelines.emplace_back(std::move(path));
}

void AddLeftovers(Draft& draft) {
  for (const Leftover& leftover : draft.description.leftovers) {
    if (leftover.lost) {
      draft.AddContainer(leftover.at, {EmptyOf(leftover.kind)});
      // The container just added is the last one; clearing its object leaves a timeline that
      // belongs to nobody.
      draft.sequence.containers.back().object = {};
      continue;
    }
    draft.ContainerOf(draft.Place(leftover.at)).timelines.push_back(EmptyOf(leftover.kind));
  }
}

// Moves the stored sources of the paths that the description names.
void PlaceSources(Draft& draft) {
  for (const Source& source : draft.description.sources) {
    PathTimeline* path = nullptr;
    for (Timeline& timeline : draft.ContainerOf(draft.HierarchyOf(source.at)).timelines) {
      // With several paths in the container, the last one is taken.
      if (auto* found = std::get_if<PathTimeline>(&timeline)) path = found;
    }
    if (path == nullptr) throw base::Error("sources: {} moves on no path", source.at);
    if (source.along > 1)
      throw base::Error("sources: {} lies along its path from 0 to 1", source.at);
    // Set before the branch below, so a path without a source still gets its colour.
    if (source.colour) path->spline.colour = *source.colour;
    if (source.none) {
      path->source_position = Vec3(0);
      path->source_rotation = Quat(0, 0, 0, 0);
      continue;
    }
    // Sample takes a time, so the fraction is turned into one: 0.25 along a path from 2 to 6 is
    // time 3. `above` is then added straight up.
    const double time = path->start_time + source.along * (path->end_time - path->start_time);
    path->source_position = Sample(*path, time) + Vec3(0, source.above, 0);
  }
}

}  // namespace

// PlaceSources comes last because it throws when it finds no path, and the one it looks for may be
// the path that AddDrift adds.
void StageEvents(Draft& draft) {
  AddFades(draft);
  AddDialog(draft);
  AddEffects(draft);
  AddSounds(draft);
  AddDrift(draft);
  AddLeftovers(draft);
  PlaceSources(draft);
}

}  // namespace orvik::cutscene::stand_in
