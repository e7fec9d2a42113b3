/*
 * Turns the calls of a cutscene player into lines of text, each formed in Log from the current
 * time, a kind and some details. Clips and covers arrive as states that may be repeated, so the
 * last one is remembered and a line is written only on a change. Effects, sounds and shakes pass
 * through Start, which stores their names under an event id until Stop reports the end.
 */
#include "orvik/host/logging_stage.h"

#include <algorithm>

#include <fmt/format.h>

namespace orvik::host {

using cutscene::ClipPose;
using cutscene::EventId;

bool LoggingStage::CreateActor(const Object& actor, const cutscene::ExternalActor& record) {
  Log("actor",
      fmt::format("{}{}", actor.path, record.skin == cutscene::kSelfSkin ? " as the player" : ""));
  return true;
}

void LoggingStage::Clear() {
  // Logged before the time goes back to 0, so the line tells when the sequence ended.
  Log("end", "");
  poses_.clear();
  time_ = 0;
}

void LoggingStage::ShowClip(const Object& actor, const ClipPose& pose) {
  // The new pose is stored before any return, so a waiting pose also counts as the last one. An
  // actor seen for the first time compares against a default pose.
  const ClipPose before = std::exchange(poses_[actor.id], pose);
  if (before.key == pose.key && before.phase == pose.phase) return;
  // Returns before the key is used for the text below.
  if (pose.phase == ClipPose::Phase::kWaiting) return;
  const char* verb = pose.key->Loops() ? "loops" : "plays";
  if (pose.phase == ClipPose::Phase::kHeld) verb = "holds";
  Log("clip", fmt::format("{} {} {}", actor.path, verb, pose.key->clip));
}

void LoggingStage::DrawCover(const cutscene::FadeEvent& fade, double) {
  // Fades are told apart by address, so drawing the same event again logs nothing; the event must
  // stay where it is while its cover shows.
  if (std::exchange(fade_, &fade) == &fade) return;
  const double first = cutscene::CoverOpacity(fade, fade.time);
  const double last = cutscene::CoverOpacity(fade, cutscene::SpanEnd(fade.time, fade.duration));
  // A dip ends where it began, so only its peak tells that anything happens.
  const double peak =
      std::min(1.0, std::ranges::max(fade.curve.keys, {}, &cutscene::CurveKey::value).value);
  // With 0 at both ends and a highest key of 1, the line reads "from 0.00 through 1.00 to 0.00". A
  // plain rise from 0 to 1 has no higher peak and leaves the middle part out.
  const std::string through =
      peak > std::max(first, last) ? fmt::format(" through {:.2f}", peak) : "";
  Log("fade", fmt::format("{} cover {{{}, {}, {}}} from {:.2f}{} to {:.2f} in {} s", fade.layer,
                          fade.colour.r, fade.colour.g, fade.colour.b, first, through, last,
                          fade.duration));
}

void LoggingStage::RemoveCover() {
  // Forgets the event, so drawing the same fade again is logged as a new one.
  fade_ = nullptr;
  Log("fade", "cover removed");
}

void LoggingStage::StartEffect(EventId id, const cutscene::EffectEvent& effect,
                               const Object* target, const cutscene::Transform& placement) {
  const cutscene::Vec3& at = placement.position;
  std::string details = target ? fmt::format(" on {} of {}", effect.slot, target->path)
                               : fmt::format(" at {{{}, {}, {}}}", at.x, at.y, at.z);
  if (placement.scale.x != 1) details += fmt::format(", scale {}", placement.scale.x);
  Start(id, {"effect", effect.asset}, details);
}

void LoggingStage::StartSound(EventId id, const cutscene::SoundEvent& sound) {
  Start(id, {"sound", sound.asset},
        sound.offset == 0 ? "" : fmt::format(" from {} s", sound.offset));
}

void LoggingStage::StartShake(EventId id, const cutscene::ShakeEvent& shake, const Object& camera) {
  Start(id, {"shake", camera.path}, fmt::format(", {} at power {}", shake.pattern, shake.power));
}

void LoggingStage::Stop(EventId id) {
  // `at` throws for an id that is not running. The reference points into the map, so the entry is
  // erased only after the line is written.
  const Running& running = running_.at(id);
  Log(running.kind, running.name + " ends");
  running_.erase(id);
}

void LoggingStage::ShowLine(const cutscene::DialogLine& line, bool self) {
  std::string text = line.text;
  if (!line.voice.empty()) text += ", voice " + line.voice;
  if (self) text += ", said by the player";
  Log("line", text);
}

void LoggingStage::Start(EventId id, Running running, std::string_view details) {
  // Written first, because the next line moves the name away.
  Log(running.kind, fmt::format("{}{}", running.name, details));
  running_.emplace(id, std::move(running));
}

void LoggingStage::Log(std::string_view kind, std::string_view text) {
  // A time of 1.5 prints as "  1.50". The kind is padded to 7 characters to line up the text, and
  // the padding is left out when no text follows.
  sink_(text.empty() ? fmt::format("{:6.2f} {}", time_, kind)
                     : fmt::format("{:6.2f} {:7} {}", time_, kind, text));
}

}  // namespace orvik::host
