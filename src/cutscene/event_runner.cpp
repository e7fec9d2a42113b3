#include "orvik/cutscene/event_runner.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "orvik/cutscene/samplers.h"

namespace orvik::cutscene {
namespace {

template <typename Kind>
bool Is(const Event& event) {
  return std::holds_alternative<Kind>(event);
}

Transform Placement(const EffectEvent& effect) {
  return {effect.position, FromEuler(effect.euler_degrees), Vec3(effect.scale)};
}

}  // namespace

Lines LookUpLines(const CutsceneSequence& sequence, const LineLookup& lookup) {
  Lines lines;
  for (const Event* event : EventsInTimeOrder(sequence)) {
    const auto* said = std::get_if<DialogLineEvent>(event);
    if (!said) continue;
    if (auto line = lookup(said->subtitle_id)) lines.emplace(said->subtitle_id, std::move(*line));
  }
  return lines;
}

EventRunner::EventRunner(const CutsceneSequence& sequence, ActorTree& tree, Stage& stage,
                         const Lines& lines)
    : stage_(stage) {
  for (const Event* event : EventsInTimeOrder(sequence)) {
    if (Is<FadeEvent>(*event)) continue;
    BoundEvent bound;
    bound.event = event;
    if (!Bind(bound, tree, lines)) continue;
    events_.push_back(bound);
    Schedule(events_.size() - 1);
  }
  std::ranges::stable_sort(cues_, {}, [](const Cue& cue) { return std::pair(cue.time, cue.step); });
}

bool EventRunner::Bind(BoundEvent& bound, ActorTree& tree, const Lines& lines) {
  if (const auto* effect = std::get_if<EffectEvent>(bound.event)) {
    bound.target = tree.Resolve(effect->target);
    return bound.target || effect->target.path.empty();
  }
  if (const auto* shake = std::get_if<ShakeEvent>(bound.event)) {
    bound.target = tree.Resolve(shake->target);
    return bound.target != nullptr;
  }
  if (const auto* line = std::get_if<DialogLineEvent>(bound.event)) {
    const auto found = lines.find(line->subtitle_id);
    if (found == lines.end()) {
      stage_.Warn(fmt::format("subtitle has no row {}", line->subtitle_id));
      return false;
    }
    bound.line = &found->second;
  }
  return true;
}

void EventRunner::Schedule(EventId id) {
  const Event& event = *events_[id].event;
  const Span& span = SpanOf(event);
  cues_.push_back({span.time, Is<DialogBoxEvent>(event) ? Step::kOpenBox : Step::kStart, id});
  if (const double end = SpanEnd(span.time, span.duration); end > span.time) {
    cues_.push_back({end, Step::kEnd, id});
  } else if (!Is<DialogLineEvent>(event) && !Is<SoundEvent>(event)) {
    cues_.push_back({span.time, Step::kEndAtOnce, id});
  }
}

std::vector<double> EventRunner::Changes() const {
  std::vector<double> times;
  for (const Cue& cue : cues_) times.push_back(cue.time);
  return times;
}

void EventRunner::RunUntil(double time) {
  while (next_cue_ < cues_.size() && cues_[next_cue_].time <= time) {
    const Cue& cue = cues_[next_cue_++];
    if (cue.step == Step::kOpenBox || cue.step == Step::kStart) {
      Start(cue.id);
    } else {
      End(cue.id);
    }
  }
}

void EventRunner::Rewind() {
  for (EventId id = 0; id < events_.size(); ++id) End(id);
  next_cue_ = 0;
}

void EventRunner::Start(EventId id) {
  BoundEvent& bound = events_[id];
  bound.running = true;
  if (const auto* effect = std::get_if<EffectEvent>(bound.event)) {
    stage_.StartEffect(id, *effect, bound.target, Placement(*effect));
  } else if (const auto* sound = std::get_if<SoundEvent>(bound.event)) {
    stage_.StartSound(id, *sound);
  } else if (const auto* shake = std::get_if<ShakeEvent>(bound.event)) {
    stage_.StartShake(id, *shake, *bound.target);
  } else if (Is<DialogLineEvent>(*bound.event)) {
    line_ = id;
    ShowLine();
  } else if (++open_boxes_ == 1) {
    stage_.OpenDialogBox();
    ShowLine();
  }
}

void EventRunner::End(EventId id) {
  BoundEvent& bound = events_[id];
  if (!std::exchange(bound.running, false)) return;
  if (Is<DialogLineEvent>(*bound.event)) {
    if (line_ == id) DropLine();
  } else if (Is<DialogBoxEvent>(*bound.event)) {
    if (open_boxes_ == 1) {
      DropLine();
      stage_.CloseDialogBox();
    }
    --open_boxes_;
  } else {
    stage_.Stop(id);
  }
}

void EventRunner::ShowLine() {
  if (!line_ || open_boxes_ == 0) return;
  const BoundEvent& bound = events_[*line_];
  stage_.ShowLine(*bound.line, std::get<DialogLineEvent>(*bound.event).self);
}

void EventRunner::DropLine() {
  if (line_ && open_boxes_ > 0) stage_.ClearLine();
  line_.reset();
}

}  // namespace orvik::cutscene
