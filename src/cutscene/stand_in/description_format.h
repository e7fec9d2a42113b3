// Descriptions as their files spell them.
#pragma once

#include <array>

#include "orvik/cutscene/fields.h"
#include "orvik/cutscene/stand_in/description.h"

namespace orvik::cutscene {

template <>
struct Format<stand_in::Action> {
  using R = stand_in::Action;
  static constexpr std::tuple kFields{
      Required("clip", &R::clip),
      Required("from", &R::from, NotNegative),
      Optional("length", &R::length, Positive),
      Optional("hold", &R::hold),
  };
};

template <>
struct Format<stand_in::Role> {
  using R = stand_in::Role;
  static constexpr std::tuple kFields{
      Required("model", &R::model),     Optional("self", &R::self),
      Optional("wings", &R::wings),     Optional("arrives", &R::arrives, NotNegative),
      Optional("actions", &R::actions),
  };
};

template <>
struct Format<stand_in::Move> {
  static constexpr std::array kNames{"still", "push", "track", "arc", "crane", "shake", "rig"};
};

template <>
struct Format<stand_in::Shot> {
  using R = stand_in::Shot;
  static constexpr std::tuple kFields{
      Required("from", &R::from, NotNegative),
      Required("move", &R::move),
      Optional("on", &R::on),
      Optional("angle", &R::angle),
      Optional("model", &R::model),
      Optional("clip", &R::clip),
  };
};

template <>
struct Format<stand_in::Line> {
  using R = stand_in::Line;
  static constexpr std::tuple kFields{
      Required("subtitle", &R::subtitle),
      Required("from", &R::from, NotNegative),
      Optional("length", &R::length, Positive),
      Optional("self", &R::self),
  };
};

template <>
struct Format<stand_in::Effect> {
  using R = stand_in::Effect;
  static constexpr std::tuple kFields{
      Required("asset", &R::asset),
      Required("from", &R::from, NotNegative),
      Optional("length", &R::length, Positive),
      Optional("on", &R::on),
      Optional("slot", &R::slot),
  };
};

template <>
struct Format<stand_in::Sound> {
  using R = stand_in::Sound;
  static constexpr std::tuple kFields{
      Required("asset", &R::asset),
      Required("from", &R::from, NotNegative),
      Optional("length", &R::length, Positive),
  };
};

template <>
struct Format<stand_in::Description> {
  using R = stand_in::Description;
  static constexpr std::tuple kFields{
      Optional("name", &R::name),         Required("duration", &R::duration, Positive),
      Optional("position", &R::position), Optional("facing", &R::facing),
      Optional("music", &R::music),       Required("cast", &R::cast),
      Required("shots", &R::shots),       Optional("dips", &R::dips),
      Optional("lines", &R::lines),       Optional("effects", &R::effects),
      Optional("sounds", &R::sounds),
  };
};

}  // namespace orvik::cutscene
