#pragma once

#include <cstddef>
#include <string>

#include "orvik/cutscene/events.h"
#include "orvik/cutscene/object.h"
#include "orvik/cutscene/samplers.h"
#include "orvik/game/presentation/subtitles.h"

namespace orvik::cutscene {

using DialogLine = game::presentation::DialogLine;

// Tells running effects, sounds and shakes apart; a small number.
using EventId = size_t;

// All that the player asks of an engine. The objects, records, keys, events and lines that it is
// handed stay valid until Clear, except an object that it declines to make. A stage does not throw
// and does not call back into the player.
class Stage {
 public:
  virtual ~Stage() = default;

  // The sequence time to which the following calls belong. It is an event's own time even when a
  // long frame steps over it.
  virtual void SetTime(double time) = 0;
  // Something in the sequence cannot be played; the rest goes on.
  virtual void Warn(const std::string& message) = 0;

  // Building the set, parents first.
  virtual void CreateRoot(const Object& root, const ActorRoot& record) = 0;
  virtual void CreateNode(const Object& node, const InternalObject& record) = 0;
  // False when the model cannot be loaded.
  virtual bool CreateActor(const Object& actor, const ExternalActor& record) = 0;
  // Finds the child `node.name` of `node.parent` inside a model; false when there is none.
  virtual bool BindModelNode(const Object& node) = 0;
  // Loads the root's sounds and effects, so that no event waits for one.
  virtual void Preload(const ActorRoot& record) = 0;
  // Removes the set and gives the view back to the game. The last call of a play.
  virtual void Clear() = 0;

  // Every frame, in this order.
  virtual void ShowClip(const Object& actor, const ClipPose& pose) = 0;
  // Where the clip just shown puts the node, relative to its parent.
  virtual Transform ModelNodePose(const Object& node) = 0;
  // Moves the object to `object.local`.
  virtual void Place(const Object& object) = 0;
  // While a fade holds the screen cover: draws it in the fade's colour and on the fade's layer.
  virtual void DrawCover(const FadeEvent& fade, double opacity) = 0;

  virtual void RemoveCover() = 0;
  // From now on this camera alone renders, whether or not it was created active.
  virtual void CutTo(const Object& camera) = 0;

  // With a target, the effect follows the target's slot and `placement` is relative to that slot.
  // Without one, `placement` is in the world.
  virtual void StartEffect(EventId id, const EffectEvent& effect, const Object* target,
                           const Transform& placement) = 0;
  virtual void StartSound(EventId id, const SoundEvent& sound) = 0;
  // The shake is an offset on top of the camera's own placement and goes when it is stopped.
  virtual void StartShake(EventId id, const ShakeEvent& shake, const Object& camera) = 0;
  // Comes exactly once for each of the three above.
  virtual void Stop(EventId id) = 0;

  virtual void OpenDialogBox() = 0;
  // Replaces the box's line and voice. `self` marks the local player's own words.
  virtual void ShowLine(const DialogLine& line, bool self) = 0;
  virtual void ClearLine() = 0;
  // Any line has been cleared before.
  virtual void CloseDialogBox() = 0;
};

}  // namespace orvik::cutscene
