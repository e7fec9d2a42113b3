// The records of a sequence's timed actions.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "orvik/cutscene/actor_root.h"

namespace orvik::cutscene {

// Seconds of sequence time. A duration of 0 is an event without a span.
struct Span {
  double time = 0;
  double duration = 0;
};

struct CurveKey {
  double time = 0;  // seconds since the fade fired
  double value = 0;
  double mode = 0;
  double in_slope = 0;  // value per second
  double out_slope = 0;
};

struct FadeCurve {
  std::vector<CurveKey> keys;  // at least one, in ascending time
  int pre_wrap_mode = 8;
  int post_wrap_mode = 8;
};

struct FadeEvent : Span {
  Colour colour{0, 0, 0, 1};
  FadeCurve curve;
  std::string layer = "Front";  // or "Back", behind the interface
};

struct EffectEvent : Span {
  std::string asset;
  Vec3 position{0};
  Vec3 euler_degrees{0};
  double scale = 1;
  std::string slot = "Origin";  // the attach point on `target`
  HierarchyPath target;
};

struct SoundEvent : Span {
  std::string asset;
  double offset = 0;  // seconds into the clip
};

struct DialogBoxEvent : Span {};

struct DialogLineEvent : Span {
  int subtitle_id = 0;
  bool self = false;  // the local player speaks
};

struct ShakeEvent : Span {
  double power = 1;
  std::string pattern = "Default";
  int curve_id = 0;
  HierarchyPath target;
};

using Event =
    std::variant<FadeEvent, EffectEvent, SoundEvent, DialogBoxEvent, DialogLineEvent, ShakeEvent>;

inline const Span& SpanOf(const Event& event) {
  return std::visit([](const Span& span) -> const Span& { return span; }, event);
}

}  // namespace orvik::cutscene
