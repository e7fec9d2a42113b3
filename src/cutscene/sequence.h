#pragma once

#include <string>
#include <variant>
#include <vector>

#include "orvik/cutscene/actor_root.h"
#include "orvik/cutscene/timelines.h"

namespace orvik::cutscene {

inline constexpr int kFormatVersion = 14;

// The timelines that act on one object. The camera cuts have a container without an object.
struct TimelineContainer {
  HierarchyPath object;
  int index = 0;
  std::string name;
  std::vector<Timeline> timelines;
};

// One cutscene, as its file holds it.
struct CutsceneSequence {
  std::string name;          // a label; sequences are told apart by their file's suffix
  double duration = 0;       // seconds, above 0
  double playback_rate = 1;  // sequence seconds per real second, above 0
  bool looping = false;
  bool ping_pong = false;
  bool fixed_update = false;  // asks the host to advance it on its fixed step
  int version = kFormatVersion;
  std::vector<TimelineContainer> containers;
  ActorRoot root;
};

// The items of one kind in a list of timelines, events or components, in list order.
template <typename Kind, typename Variant>
std::vector<const Kind*> OfKind(const std::vector<Variant>& items) {
  std::vector<const Kind*> found;
  for (const Variant& item : items) {
    if (const Kind* match = std::get_if<Kind>(&item)) found.push_back(match);
  }
  return found;
}

// Puts transform and clip keys in ascending time, as the samplers need them.
CutsceneSequence WithSortedKeys(CutsceneSequence sequence);

// The events of every timeline by firing time; simultaneous ones keep their stored order.
std::vector<const Event*> EventsInTimeOrder(const CutsceneSequence& sequence);

}  // namespace orvik::cutscene
