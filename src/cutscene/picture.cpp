#include "orvik/cutscene/picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "orvik/cutscene/samplers.h"

namespace orvik::cutscene {
namespace {

bool IsCameraRig(const ExternalActor& actor) {
  return actor.asset_path.find("/role/camera/") != std::string::npos;
}

}  // namespace

Picture::Picture(const CutsceneSequence& sequence, ActorTree& tree, Stage& stage)
    : tree_(tree), stage_(stage) {
  for (const ActorTree::Actor& actor : tree.actors()) {
    performers_.push_back({actor.object, !IsCameraRig(*actor.record), {}});
  }
  for (const TimelineContainer& container : sequence.containers) {
    BindCuts(container, sequence.duration);
    Object* object = tree.Resolve(container.object);
    if (!object) continue;
    BindClips(*object, container);
    Motion motion(*object, container, tree, stage);
    if (!motion.empty()) motions_.push_back(std::move(motion));
  }
  std::ranges::stable_sort(cuts_, {}, &Cut::time);
  for (const Event* event : EventsInTimeOrder(sequence)) {
    if (const auto* fade = std::get_if<FadeEvent>(event)) fades_.push_back({fade->time, fade});
  }
}

void Picture::BindCuts(const TimelineContainer& container, double duration) {
  for (const ObserverTimeline* observer : OfKind<ObserverTimeline>(container.timelines)) {
    for (const ObserverKey& key : observer->keys) {
      if (key.time > duration) continue;
      if (const Object* camera = tree_.Resolve(key.camera)) cuts_.push_back({key.time, camera});
    }
  }
}

void Picture::BindClips(const Object& object, const TimelineContainer& container) {
  const auto performer = std::ranges::find(performers_, &object, &Performer::actor);
  for (const ClipTimeline* timeline : OfKind<ClipTimeline>(container.timelines)) {
    if (timeline->keys.empty()) continue;
    if (performer == performers_.end()) {
      stage_.Warn(fmt::format("\"{}\" is no actor and cannot play clips", object.path));
    } else {
      performer->keys = timeline->keys;
    }
  }
}

std::vector<double> Picture::Changes() const {
  std::vector<double> times;
  for (const Cut& cut : cuts_) times.push_back(cut.time);
  for (const Fade& fade : fades_) times.push_back(fade.time);
  for (const Performer& performer : performers_) {
    for (const ClipKey& key : performer.keys) {
      times.push_back(key.time);
      if (!key.Loops()) times.push_back(SpanEnd(key.time, key.duration));
    }
  }
  return times;
}

void Picture::Show(double time) {
  ShowClips(time);
  tree_.FollowModels();
  for (Motion& motion : motions_) motion.Move(time);
  for (Motion& motion : motions_) motion.Aim(time);
  for (const Motion& motion : motions_) stage_.Place(motion.object());
  ShowCamera(time);
  ShowCover(time);
}

void Picture::ShowClips(double time) {
  for (const Performer& performer : performers_) {
    const ClipKey* key = KeyAt(performer.keys, time);
    if (idle_since_ && performer.can_idle && (!key || key->time <= *idle_since_)) {
      const double seconds = std::abs(time - *idle_since_);  // a ping-pong's time runs back
      stage_.ShowClip(*performer.actor, {&idle_, ClipPose::Phase::kPlaying, seconds});
    } else if (!performer.keys.empty()) {
      stage_.ShowClip(*performer.actor, Sample(performer.keys, time));
    }
  }
}

void Picture::ShowCamera(double time) {
  if (cuts_.empty()) return;
  // First cuts are often a frame or two late; the game's own view must not flash up before them.
  const Object* camera = KeyAt<Cut>(cuts_, std::max(time, cuts_.front().time))->camera;
  if (std::exchange(camera_, camera) != camera) stage_.CutTo(*camera);
}

void Picture::ShowCover(double time) {
  if (const Fade* fade = KeyAt<Fade>(fades_, time)) {
    covered_ = true;
    stage_.DrawCover(*fade->event, CoverOpacity(*fade->event, time));
  } else {
    RemoveCover();
  }
}

void Picture::RemoveCover() {
  if (std::exchange(covered_, false)) stage_.RemoveCover();
}

void Picture::IdleActors(double time) {
  idle_since_ = time;
  ShowClips(time);
}

}  // namespace orvik::cutscene
