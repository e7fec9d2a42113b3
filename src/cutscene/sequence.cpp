/*
 * Orders a sequence's keys and events by time with stable sorts, so that equal times keep their
 * stored order.
 */
#include "orvik/cutscene/sequence.h"

#include <algorithm>

namespace orvik::cutscene {

// Works on its own copy; timelines of other kinds stay as they are.
CutsceneSequence WithSortedKeys(CutsceneSequence sequence) {
  for (TimelineContainer& container : sequence.containers) {
    for (Timeline& timeline : container.timelines) {
      if (auto* moves = std::get_if<TransformTimeline>(&timeline)) {
        std::ranges::stable_sort(moves->keys, {}, &TransformKey::time);
      } else if (auto* clips = std::get_if<ClipTimeline>(&timeline)) {
        std::ranges::stable_sort(clips->keys, {}, &ClipKey::time);
      }
    }
  }
  return sequence;
}

// The pointers lead into the sequence's own vectors, so it must outlive them and its event lists
// must not change meanwhile.
std::vector<const Event*> EventsInTimeOrder(const CutsceneSequence& sequence) {
  std::vector<const Event*> events;
  for (const TimelineContainer& container : sequence.containers) {
    for (const EventTimeline* timeline : OfKind<EventTimeline>(container.timelines)) {
      for (const Event& event : timeline->events) events.push_back(&event);
    }
  }
  std::ranges::stable_sort(events, {}, [](const Event* event) { return SpanOf(*event).time; });
  return events;
}

}  // namespace orvik::cutscene
