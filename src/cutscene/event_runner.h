#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "orvik/cutscene/actor_tree.h"
#include "orvik/cutscene/sequence.h"
#include "orvik/cutscene/stage.h"

namespace orvik::cutscene {

// What a `subtitle` row says, voiced for the local player's character; none without such a row.
using LineLookup = std::function<std::optional<DialogLine>(int subtitle_id)>;

// The lines that a sequence asks for, by subtitle id, as far as they exist.
using Lines = std::map<int, DialogLine>;
Lines LookUpLines(const CutsceneSequence& sequence, const LineLookup& lookup);

// Starts and ends a sequence's effects, sounds, shakes and dialog. Fades belong to the Picture.
class EventRunner {
 public:
  // An event whose target or line does not exist is dropped with a warning.
  EventRunner(const CutsceneSequence& sequence, ActorTree& tree, Stage& stage, const Lines& lines);

  // The times at which an event starts or ends.
  std::vector<double> Changes() const;

  // Does, in order, whatever is due at or before `time` and has not been done.
  void RunUntil(double time);
  // Ends whatever is running and makes every event wait again.
  void Rewind();

 private:
  struct BoundEvent {
    const Event* event = nullptr;
    const Object* target = nullptr;
    const DialogLine* line = nullptr;
    bool running = false;
  };

  // At one instant, in this order: a line must find its box open, and an event without a span
  // must start before it ends.
  enum class Step { kEnd, kOpenBox, kStart, kEndAtOnce };
  struct Cue {
    double time;
    Step step;
    EventId id;
  };

  bool Bind(BoundEvent& bound, ActorTree& tree, const Lines& lines);
  void Schedule(EventId id);
  void Start(EventId id);
  void End(EventId id);
  void ShowLine();
  void DropLine();

  Stage& stage_;
  std::vector<BoundEvent> events_;
  std::vector<Cue> cues_;  // earliest first
  size_t next_cue_ = 0;
  int open_boxes_ = 0;
  std::optional<EventId> line_;  // on show whenever a box is open
};

}  // namespace orvik::cutscene
