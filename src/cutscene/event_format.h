// Events as sequence files spell them.
#pragma once

#include <algorithm>
#include <vector>

#include "orvik/cutscene/actor_root_format.h"
#include "orvik/cutscene/events.h"
#include "orvik/cutscene/fields.h"

namespace orvik::cutscene {

inline const char* FormACurve(const std::vector<CurveKey>& keys) {
  if (keys.empty()) return "a curve needs a key";
  return std::ranges::is_sorted(keys, {}, &CurveKey::time) ? nullptr : "the times must ascend";
}

inline constexpr auto kFireTimeField = Required("FireTime", &Span::time);
inline constexpr auto kSpanField = Optional("Duration", &Span::duration, NotNegative);

template <>
struct Format<FadeCurve> {
  using R = FadeCurve;
  static constexpr std::tuple kFields{
      Required("keys", &R::keys, FormACurve),
      Required("preWrapMode", &R::pre_wrap_mode),
      Required("postWrapMode", &R::post_wrap_mode),
  };
};

template <>
struct Format<FadeEvent> {
  using R = FadeEvent;
  static constexpr std::string_view kType = "USFadeScreenEvent";
  static constexpr std::tuple kFields{
      kFireTimeField,
      kSpanField,
      Required("fadeColour", &R::colour),
      Required("fadeCurve", &R::curve),
      Required("uiLayer", &R::layer),
  };
};

template <>
struct Format<EffectEvent> {
  using R = EffectEvent;
  static constexpr std::string_view kType = "USPlaySlotVFX";
  static constexpr std::tuple kFields{
      kFireTimeField,
      kSpanField,
      Required("path", &R::asset),
      Required("position", &R::position),
      Required("rotation", &R::euler_degrees),
      Optional("scale", &R::scale),
      Required("slot", &R::slot),
      Optional("target", &R::target),
  };
};

template <>
struct Format<SoundEvent> {
  using R = SoundEvent;
  static constexpr std::string_view kType = "USSoundEvent";
  static constexpr std::tuple kFields{
      kFireTimeField,
      kSpanField,
      Required("soundname", &R::asset),
      Optional("offset", &R::offset),
  };
};

template <>
struct Format<DialogBoxEvent> {
  static constexpr std::string_view kType = "USShowDialogEvent";
  static constexpr std::tuple kFields{
      kFireTimeField,
      kSpanField,
  };
};

template <>
struct Format<DialogLineEvent> {
  using R = DialogLineEvent;
  static constexpr std::string_view kType = "USSetDialogContentEvent";
  static constexpr std::tuple kFields{
      kFireTimeField,
      kSpanField,
      Required("subtitleId", &R::subtitle_id),
      Optional("self", &R::self),
  };
};

template <>
struct Format<ShakeEvent> {
  using R = ShakeEvent;
  static constexpr std::string_view kType = "USShakeEvent";
  static constexpr std::tuple kFields{
      kFireTimeField,
      kSpanField,
      Required("power", &R::power),
      Required("shakeType", &R::pattern),
      Required("curveId", &R::curve_id),
      Required("target", &R::target),
  };
};

}  // namespace orvik::cutscene
