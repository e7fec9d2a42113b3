#pragma once

#include <cstddef>
#include <vector>

#include "orvik/cutscene/actor_tree.h"
#include "orvik/cutscene/event_runner.h"
#include "orvik/cutscene/picture.h"
#include "orvik/cutscene/sequence.h"
#include "orvik/cutscene/stage.h"

namespace orvik::cutscene {

// One play of one sequence on a stage, which must outlive it.
class Player {
 public:
  // Builds the set, resolves every reference and does what is due at time 0, so that the stage is
  // ready for the first frame. The sequence keeps the rules that ParseSequence checks.
  Player(CutsceneSequence sequence, Stage& stage, const LineLookup& lines);
  ~Player() { Stop(); }

  // Lets real time pass. Everything due on the way happens once and in time order, however long
  // the step. Allocates nothing. Throws base::Error for a negative or endless step.
  void Advance(double seconds);

  // Ends whatever is running and clears the stage, as reaching the end does.
  void Stop();

  // Every actor but camera rigs loops "idle" until its next clip key.
  void IdleAllActors();

  bool playing() const { return playing_; }
  double time() const { return time_; }

 private:
  void BeginRound();
  void EndLeg();
  void MoveTo(double time);
  void Show(double time);

  const CutsceneSequence sequence_;
  const Lines lines_;  // before the tree, so that a lookup that throws leaves the stage untouched
  Stage& stage_;
  ActorTree tree_;
  Picture picture_;
  EventRunner events_;
  std::vector<double> changes_;  // ascending; going forward, the player halts at each
  size_t next_change_ = 0;
  double time_ = 0;
  bool returning_ = false;  // on the way back of a ping-pong
  bool playing_ = true;
};

}  // namespace orvik::cutscene
