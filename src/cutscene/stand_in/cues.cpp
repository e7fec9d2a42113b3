// Gives a sequence its fades, dialog, effects and sounds.

#include <algorithm>
#include <utility>

#include "orvik/base/error.h"
#include "orvik/cutscene/samplers.h"
#include "orvik/cutscene/stand_in/draft.h"
#include "orvik/cutscene/stand_in/staging.h"

namespace orvik::cutscene::stand_in {
namespace {

constexpr double kFadeLength = 1;
constexpr double kBoxMargin = 0.2;  // the box is open this long before and after its lines

template <typename Kind>
Kind Timed(double time, double duration) {
  Kind event;
  event.time = time;
  event.duration = duration;
  return event;
}

EventTimeline Holding(std::vector<Event> events) {
  EventTimeline timeline;
  timeline.events = std::move(events);
  return timeline;
}

void ListOnce(std::vector<std::string>& assets, const std::string& asset) {
  if (std::ranges::count(assets, asset) == 0) assets.push_back(asset);
}

// In at the start, out at the end, and darkest at the time of each dip.
EventTimeline Fades(const Description& description) {
  std::vector<Event> fades;
  double free_from = 0;
  const auto add = [&](double time, std::vector<CurveKey> keys) {
    if (SpanEnd(time, kFadeLength) < SpanEnd(free_from, kFadeLength)) {
      throw base::Error("the fade at {:.2f} overlaps the one before", time);
    }
    auto fade = Timed<FadeEvent>(time, kFadeLength);
    fade.curve.keys = std::move(keys);
    fades.emplace_back(std::move(fade));
    free_from = time + kFadeLength;
  };
  add(0, {{0, 1}, {kFadeLength, 0}});
  for (double dip : description.dips) {
    add(dip - kFadeLength / 2, {{0, 0}, {kFadeLength / 2, 1}, {kFadeLength, 0}});
  }
  add(description.duration - kFadeLength, {{0, 0}, {kFadeLength, 1}});
  return Holding(std::move(fades));
}

void AddDialog(const std::vector<Line>& lines, std::vector<Timeline>& timelines) {
  if (lines.empty()) return;
  std::vector<Event> spoken;
  for (const Line& line : lines) {
    if (!spoken.empty() && line.from <= SpanOf(spoken.back()).time) {
      throw base::Error("the lines must stand in the order of their times");
    }
    spoken.emplace_back(DialogLineEvent{{line.from, line.length}, line.subtitle, line.self});
  }
  const double opens = std::max(0.0, lines.front().from - kBoxMargin);
  const double closes = lines.back().from + lines.back().length + kBoxMargin;
  timelines.emplace_back(Holding({Timed<DialogBoxEvent>(opens, closes - opens)}));
  timelines.emplace_back(Holding(std::move(spoken)));
}

EffectEvent ToEvent(const Effect& effect, const Draft& draft) {
  auto event = Timed<EffectEvent>(effect.from, effect.length);
  event.asset = effect.asset;
  event.slot = effect.slot;
  if (effect.on.empty()) {
    event.position = draft.description.position;
    event.euler_degrees.y = draft.description.facing;
  } else {
    event.target = PathTo(draft.RoleOf(effect.on).model);
  }
  return event;
}

}  // namespace

// Effects and sounds get a timeline each, since the events of one timeline never share a time.
void StageEvents(Draft& draft) {
  const Description& description = draft.description;
  ActorRoot& root = draft.sequence.root;
  std::vector<Timeline> timelines{Fades(description)};
  AddDialog(description.lines, timelines);
  for (const Effect& effect : description.effects) {
    timelines.emplace_back(Holding({ToEvent(effect, draft)}));
    ListOnce(root.effects, effect.asset);
  }
  std::vector<Sound> sounds = description.sounds;
  if (!description.music.empty()) sounds.push_back({description.music, 0, description.duration});
  for (const Sound& sound : sounds) {
    timelines.emplace_back(Holding({SoundEvent{{sound.from, sound.length}, sound.asset}}));
    ListOnce(root.sounds, sound.asset);
  }
  draft.AddNode("Event", {});
  draft.AddContainer("Event", std::move(timelines));
}

}  // namespace orvik::cutscene::stand_in
