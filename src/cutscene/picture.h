#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "orvik/cutscene/actor_tree.h"
#include "orvik/cutscene/motion.h"
#include "orvik/cutscene/sequence.h"
#include "orvik/cutscene/stage.h"

namespace orvik::cutscene {

// The side of a sequence that follows from the time alone: clips, placements, the camera and the
// screen cover. It can be shown at any time, in any order.
class Picture {
 public:
  Picture(const CutsceneSequence& sequence, ActorTree& tree, Stage& stage);

  // The times at which a cut, a clip, a held pose or a fade begins, in no order.
  std::vector<double> Changes() const;

  // Allocates nothing.
  void Show(double time);
  void RemoveCover();

  // From `time`, every actor but camera rigs loops "idle" until its next clip key.
  void IdleActors(double time);
  void EndIdling() { idle_since_.reset(); }

 private:
  struct Cut {
    double time;
    const Object* camera;
  };
  struct Fade {
    double time;
    const FadeEvent* event;
  };
  struct Performer {
    const Object* actor;
    bool can_idle;
    std::span<const ClipKey> keys;
  };

  void BindCuts(const TimelineContainer& container, double duration);
  void BindClips(const Object& object, const TimelineContainer& container);
  void ShowClips(double time);
  void ShowCamera(double time);
  void ShowCover(double time);

  ActorTree& tree_;
  Stage& stage_;
  std::vector<Cut> cuts_;    // in ascending time
  std::vector<Fade> fades_;  // in ascending time
  std::vector<Performer> performers_;
  std::vector<Motion> motions_;
  // A stage may keep a pose's key until Clear, so this one outlasts the idling.
  const ClipKey idle_{"idle", 0, 0, std::string(kLoop), std::nullopt};
  std::optional<double> idle_since_;
  const Object* camera_ = nullptr;
  bool covered_ = false;
};

}  // namespace orvik::cutscene
