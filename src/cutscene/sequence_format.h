// The sequence and its timelines as sequence files spell them.
#pragma once

#include <array>

#include "orvik/cutscene/actor_root_format.h"
#include "orvik/cutscene/event_format.h"
#include "orvik/cutscene/fields.h"
#include "orvik/cutscene/sequence.h"

namespace orvik::cutscene {

// Keys carry no kType, unlike timelines: a key list holds one kind of record, while a container's
// list mixes kinds.
template <>
struct Format<ObserverKey> {
  using R = ObserverKey;
  static constexpr std::tuple kFields{
      Optional("FireTime", &R::time),
      Optional("KeyframeCamera", &R::camera),
  };
};

template <>
struct Format<ObserverTimeline> {
  using R = ObserverTimeline;
  static constexpr std::string_view kType = "USTimelineObserver";
  static constexpr std::tuple kFields{
      Required("Name", &R::name),
      Optional("observerKeyframes", &R::keys),
  };
};

template <>
struct Format<TransformKey> {
  using R = TransformKey;
  // A transform key must give its time, whereas observer and clip keys may leave it out.
  static constexpr std::tuple kFields{
      Required("t", &R::time),
      Optional("p", &R::position),
      Optional("r", &R::rotation),
      Optional("s", &R::scale),
  };
};

template <>
struct Format<TransformTimeline> {
  using R = TransformTimeline;
  static constexpr std::string_view kType = "USTimelineKeyframe";
  // These are the same field names as a clip timeline's, so only kType tells the two apart.
  static constexpr std::tuple kFields{
      Required("Name", &R::name),
      Optional("keyframes", &R::keys),
  };
};

template <>
struct Format<ClipKey> {
  using R = ClipKey;
  // A duration of 0 is allowed: SpanEnd then gives the key's own time, and a clip that does not
  // loop is held from its first moment.
  static constexpr std::tuple kFields{
      Required("a", &R::clip),
      Optional("t", &R::time),
      Required("d", &R::duration, NotNegative),
      Optional("w", &R::wrap_mode),
      Optional("c", &R::c),
  };
};

template <>
struct Format<ClipTimeline> {
  using R = ClipTimeline;
  static constexpr std::string_view kType = "USTimelineAnimKeyframe";
  static constexpr std::tuple kFields{
      Required("Name", &R::name),
      Optional("keyframes", &R::keys),
  };
};

template <>
struct Format<SplineSolver> {
  // No enumerator stands beside a name, so position is the only link between them: keep this order
  // in step with SplineSolver.
  static constexpr std::array kNames{"LinearSplineSolver", "QuadraticSplineSolver",
                                     "CubicBezierSplineSolver"};
};

template <>
struct Format<Orientation> {
  static constexpr std::array kNames{"ManualOrientation", "LookAtTransform"};
};

template <>
struct Format<Spline> {
  using R = Spline;
  static constexpr std::tuple kFields{
      Required("SplineColor", &R::colour),
      Required("SplineSolver", &R::solver),
  };
};

template <>
struct Format<PathTimeline> {
  using R = PathTimeline;
  static constexpr std::string_view kType = "USTimelineObjectPath";
  // Points are bare positions without times; StartTime and EndTime pace the whole curve. Sampling
  // a position uses these two, the points and the solver, and none of the other fields.
  static constexpr std::tuple kFields{
      Required("Name", &R::name),
      Required("StartTime", &R::start_time),
      Required("EndTime", &R::end_time),
      Optional("Keyframes", &R::points),
      Required("ObjectSpline", &R::spline),
      Required("SplineOrientationMode", &R::orientation),
      Optional("LookAtTarget", &R::look_at),
      Required("SourcePosition", &R::source_position),
      Required("SourceRotation", &R::source_rotation),
      Required("ForceTargetOnGround", &R::force_on_ground),
      Required("OnGroundHeight", &R::ground_height),
  };
};

template <>
struct Format<EventTimeline> {
  using R = EventTimeline;
  static constexpr std::string_view kType = "USTimelineEvent";
  // Events may be absent, as an event timeline can be left without content.
  static constexpr std::tuple kFields{
      Required("Name", &R::name),
      Optional("Events", &R::events),
  };
};

template <>
struct Format<TimelineContainer> {
  using R = TimelineContainer;
  // AffectedObject is optional because the container of the camera cuts has no object.
  static constexpr std::tuple kFields{
      Optional("AffectedObject", &R::object),
      Required("Index", &R::index),
      Required("Name", &R::name),
      Optional("Timelines", &R::timelines),
  };
};

template <>
struct Format<CutsceneSequence> {
  using R = CutsceneSequence;
  // These keys must match the files letter for letter, the double p of "IsLoopping" included.
  // Positive on PlaybackRate matters beyond this table, since RequirePlayable divides by the rate
  // once the record is read. Version has no check here; ParseSequence compares it and warns.
  static constexpr std::tuple kFields{
      Required("Name", &R::name),
      Required("Duration", &R::duration, Positive),
      Required("PlaybackRate", &R::playback_rate, Positive),
      Required("IsLoopping", &R::looping),
      Required("IsPingPonging", &R::ping_pong),
      Required("UpdateOnFixedUpdate", &R::fixed_update),
      Required("Version", &R::version),
      Required("TimelineContainers", &R::containers),
      Required("USSeqActorRoot", &R::root),
  };
};

}  // namespace orvik::cutscene
