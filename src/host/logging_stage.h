/*
 * Declares a cutscene stage that reports to a line sink instead of drawing. SetTime sets the clock
 * that later lines carry, so it has to come before the events of a step. The calls with empty
 * bodies leave no trace, simple events are logged right here, and the rest rely on the remembered
 * cover, poses and running events to tell a change or an ending.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "orvik/cutscene/stage.h"

namespace orvik::host {

// A stage without a display: it writes a line, with its time, for each thing that happens. Having
// no models, it takes every model to load and to hold any node that is asked for, at its origin.
class LoggingStage : public cutscene::Stage {
 public:
  using Sink = std::function<void(const std::string& line)>;
  using Object = cutscene::Object;

  // The sink must be callable, as an empty std::function throws when the first line is logged.
  explicit LoggingStage(Sink sink) : sink_(std::move(sink)) {}

  void SetTime(double time) override { time_ = time; }
  void Warn(const std::string& message) override { Log("warning", message); }

  void CreateRoot(const Object&, const cutscene::ActorRoot&) override {}
  void CreateNode(const Object&, const cutscene::InternalObject&) override {}
  bool CreateActor(const Object& actor, const cutscene::ExternalActor& record) override;
  bool BindModelNode(const Object&) override { return true; }
  void Preload(const cutscene::ActorRoot&) override {}
  void Clear() override;

  void ShowClip(const Object& actor, const cutscene::ClipPose& pose) override;
  cutscene::Transform ModelNodePose(const Object&) override { return {}; }
  void Place(const Object&) override {}
  // The opacity at the moment is not used; one line describes the whole fade when it first
  // appears.
  void DrawCover(const cutscene::FadeEvent& fade, double opacity) override;
  void RemoveCover() override;
  void CutTo(const Object& camera) override { Log("cut", camera.path); }

  void StartEffect(cutscene::EventId id, const cutscene::EffectEvent& effect, const Object* target,
                   const cutscene::Transform& placement) override;
  void StartSound(cutscene::EventId id, const cutscene::SoundEvent& sound) override;
  void StartShake(cutscene::EventId id, const cutscene::ShakeEvent& shake,
                  const Object& camera) override;
  void Stop(cutscene::EventId id) override;

  void OpenDialogBox() override { Log("dialog", "opens"); }
  void ShowLine(const cutscene::DialogLine& line, bool self) override;
  void ClearLine() override { Log("line", "ends"); }
  void CloseDialogBox() override { Log("dialog", "closes"); }

 private:
  // What Stop needs to name an event that ends, since it is given only the id.
  struct Running {
    // A view without storage of its own: it has to refer to text that outlives the entry, as the
    // string literals passed to Start do.
    std::string_view kind;
    std::string name;
  };

  void Log(std::string_view kind, std::string_view text);
  void Start(cutscene::EventId id, Running running, std::string_view details);

  Sink sink_;
  // Stamped on each line; Clear sets it back to 0.
  double time_ = 0;
  // The fade last logged, not owned and compared by address; null when no cover is up.
  const cutscene::FadeEvent* fade_ = nullptr;
  std::map<size_t, cutscene::ClipPose> poses_;  // by actor
  // Effects, sounds and shakes that have started and not been stopped.
  std::map<cutscene::EventId, Running> running_;
};

}  // namespace orvik::host
