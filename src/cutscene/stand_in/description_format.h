// Descriptions as their files spell them.
#pragma once

#include <array>

#include "orvik/cutscene/fields.h"
#include "orvik/cutscene/stand_in/description.h"

namespace orvik::cutscene {

namespace stand_in {

// Lets an optional number use the same kind of check as a plain one. An unset number answers
// nullptr without reaching Positive, which needs a value; a set one gets Positive's own answer.
inline const char* PositiveOrNone(const std::optional<double>& number) {
  return number ? Positive(*number) : nullptr;
}

}  // namespace stand_in

// The quoted strings are the spelling in the description's file, apart from the member names, so a
// member can be renamed here without touching any description, while a changed string stops
// matching those already written.
template <>
struct Format<stand_in::Action> {
  using R = stand_in::Action;
  // The entries point to members of differing types, which is why they sit in a tuple and not in
  // an array.
  static constexpr std::tuple kFields{
      Required("clip", &R::clip),
      Optional("from", &R::from, NotNegative),
      Optional("length", &R::length, Positive),
      Optional("loop", &R::loop),
      Optional("c", &R::c),
  };
};

// Draft looks a role up by its model and takes the first match, so the model serves as the key of
// the cast and should be there once.
template <>
struct Format<stand_in::Role> {
  using R = stand_in::Role;
  // A role without "mark" or "facing" takes that value from its place in the ring, each on its
  // own: with only "mark" given, it stands there but keeps the facing of its ring place.
  static constexpr std::tuple kFields{
      Required("model", &R::model),
      Optional("name", &R::name),
      Optional("under", &R::under),
      Optional("folder", &R::folder),
      Optional("self", &R::self),
      Optional("wings", &R::wings),
      Optional("mark", &R::mark),
      Optional("facing", &R::facing),
      Optional("turned", &R::turned),
      Optional("scale", &R::scale, Positive),
      Optional("arrives", &R::arrives, NotNegative),
      Optional("keys", &R::keys),
      Optional("walk", &R::walk),
      Optional("strides", &R::strides),
      Optional("along", &R::along),
      Optional("actions", &R::actions),
      Optional("wing_actions", &R::wing_actions),
  };
};

template <>
struct Format<stand_in::Preset> {
  using R = stand_in::Preset;
  static constexpr std::tuple kFields{
      Required("name", &R::name),
      Required("type", &R::type),
      Optional("career", &R::career),
      Optional("body", &R::body),
  };
};

// A move is a single word in the file, so it has a list of names where the structs have fields.
template <>
struct Format<stand_in::Move> {
  // The stager indexes this array with the enumerator cast to size_t, both to read a marker's move
  // and to name a shot in an error. The order must therefore follow that of Move, and a new move
  // needs its name at the matching index.
  static constexpr std::array kNames{"still", "push", "track", "arc", "crane", "shake", "rig"};
};

// "from" counts from the start of the sequence, not of the shot, as the stager copies it into the
// event unchanged. An empty "at" puts the shake on the mount of the shot's camera, and an empty
// "track" puts it in the timeline "shakes".
template <>
struct Format<stand_in::Shake> {
  using R = stand_in::Shake;
  static constexpr std::tuple kFields{
      Required("from", &R::from, NotNegative),
      Optional("length", &R::length, Positive),
      Optional("power", &R::power),
      Optional("pattern", &R::pattern),
      Optional("at", &R::at),
      Optional("track", &R::track),
      Optional("label", &R::label),
  };
};

// Only the start and the move are required, as the other fields matter to some moves and not to
// others. What a single move needs is tested when the shot is staged: a rig without model or clip
// throws there, and so does a marker with an unknown move.
template <>
struct Format<stand_in::Shot> {
  using R = stand_in::Shot;
  // Some numbers have values that mean "not given", and their checks must let these through.
  // Negative "keys", "path_from" and "clip_from" stand for the move's usual count, the shot's
  // start and again the shot's start, so they have no check. Zero in "aspect", "stray" and
  // "clip_length" is allowed for the same reason: a rig shot from 2 until 6 with a "clip_length"
  // of 0 plays its clip for 4.
  static constexpr std::tuple kFields{
      Required("from", &R::from, NotNegative),
      Required("move", &R::move),
      Optional("on", &R::on),
      Optional("camera", &R::camera),
      Optional("angle", &R::angle),
      Optional("keys", &R::keys),
      Optional("marker", &R::marker),
      Optional("path_from", &R::path_from),
      Optional("marker_lead", &R::marker_lead, NotNegative),
      Optional("looks_at", &R::looks_at),
      Optional("fov", &R::fov, Positive),
      Optional("mask", &R::mask),
      Optional("aspect", &R::aspect, NotNegative),
      Optional("stray", &R::stray, NotNegative),
      Optional("model", &R::model),
      Optional("turn", &R::turn),
      Optional("clip", &R::clip),
      Optional("clip_from", &R::clip_from),
      Optional("clip_length", &R::clip_length, NotNegative),
      Optional("c", &R::c),
      Optional("shakes", &R::shakes),
  };
};

template <>
struct Format<stand_in::Fade> {
  using R = stand_in::Fade;
  static constexpr std::tuple kFields{
      Required("from", &R::from, NotNegative),
      Optional("length", &R::length, Positive),
      Optional("shape", &R::shape),
      Optional("curve", &R::curve),
      Optional("colour", &R::colour),
      Optional("back", &R::back),
      Optional("at", &R::at),
      Optional("track", &R::track),
      Optional("label", &R::label),
  };
};

// Unlike a fade or an effect, a box must state its length.
template <>
struct Format<stand_in::Box> {
  using R = stand_in::Box;
  static constexpr std::tuple kFields{
      Required("from", &R::from, NotNegative),
      Required("length", &R::length, Positive),
      Optional("at", &R::at),
      Optional("track", &R::track),
      Optional("label", &R::label),
  };
};

template <>
struct Format<stand_in::Line> {
  using R = stand_in::Line;
  // The length may be left unset, hence PositiveOrNone in place of Positive.
  static constexpr std::tuple kFields{
      Required("subtitle", &R::subtitle),
      Required("from", &R::from, NotNegative),
      Optional("length", &R::length, stand_in::PositiveOrNone),
      Optional("self", &R::self),
      Optional("at", &R::at),
      Optional("track", &R::track),
      Optional("label", &R::label),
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
      Optional("position", &R::position),
      Optional("turn", &R::turn),
      Optional("scale", &R::scale, Positive),
      Optional("at", &R::at),
      Optional("track", &R::track),
      Optional("label", &R::label),
  };
};

template <>
struct Format<stand_in::Sound> {
  using R = stand_in::Sound;
  // "from" may be left out here, unlike for a line or an effect.
  static constexpr std::tuple kFields{
      Required("asset", &R::asset),
      Optional("from", &R::from, NotNegative),
      Optional("length", &R::length, Positive),
      Optional("offset", &R::offset, NotNegative),
      Optional("at", &R::at),
      Optional("track", &R::track),
      Optional("label", &R::label),
  };
};

template <>
struct Format<stand_in::Drift> {
  using R = stand_in::Drift;
  // "to" takes the stricter check because a stretch that begins at 0 or later cannot end at 0.
  static constexpr std::tuple kFields{
      Required("at", &R::at),
      Required("from", &R::from, NotNegative),
      Required("to", &R::to, Positive),
  };
};

template <>
struct Format<stand_in::Source> {
  using R = stand_in::Source;
  // "above" has no check, so it may be negative, while "along" may not.
  static constexpr std::tuple kFields{
      Required("at", &R::at),         Optional("along", &R::along, NotNegative),
      Optional("above", &R::above),   Optional("none", &R::none),
      Optional("colour", &R::colour),
  };
};

template <>
struct Format<stand_in::Leftover> {
  using R = stand_in::Leftover;
  static constexpr std::tuple kFields{
      Optional("kind", &R::kind),
      Optional("at", &R::at),
      Optional("lost", &R::lost),
  };
};

// "shots" must be given, but an empty list is only caught by StageShots, which throws on it.
// "duration" is also where the last shot ends, and an empty "observer_label" gives the observer's
// container its default name.
template <>
struct Format<stand_in::Description> {
  using R = stand_in::Description;
  static constexpr std::tuple kFields{
      Optional("name", &R::name),
      Required("duration", &R::duration, Positive),
      Optional("position", &R::position),
      Optional("facing", &R::facing),
      Optional("first_index", &R::first_index),
      Optional("skipped_index", &R::skipped_index),
      Optional("observer_label", &R::observer_label),
      Optional("blank_first_cut", &R::blank_first_cut),
      Required("cast", &R::cast),
      Optional("presets", &R::presets),
      Required("shots", &R::shots),
      Optional("fades", &R::fades),
      Optional("box", &R::box),
      Optional("lines", &R::lines),
      Optional("effects", &R::effects),
      Optional("sounds", &R::sounds),
      Optional("drift", &R::drift),
      Optional("leftovers", &R::leftovers),
      Optional("nodes", &R::nodes),
      Optional("sources", &R::sources),
  };
};

}  // namespace orvik::cutscene
