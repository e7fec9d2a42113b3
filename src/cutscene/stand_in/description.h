// A few lines of data from which a placeholder sequence is staged. Times are seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "orvik/cutscene/transform.h"

namespace orvik::cutscene::stand_in {

// Where an event's timeline stands: in the container of `at`, an object of the sequence or else a
// plain node made for it, and among that container's event timelines in the one called `track`.
struct Placing {
  std::string at = "Event";
  std::string track;
  std::string label;  // of the timeline, when it is not "Event Timeline"
};

// A clip from `from`: played once and its last pose held, or looped until the next clip.
struct Action {
  std::string clip;
  double from = 0;
  double length = 1.33;
  bool loop = false;
  std::optional<int> c;  // kept for the editor; play ignores it
};

struct Role {
  std::string model;
  std::string name;               // of the actor, when it is not the model's
  std::string under;              // a plain node that it hangs below, in place of the root
  std::string folder = "Prefab";  // of the model's asset
  bool self = false;              // wears the local player's look
  std::string wings;
  std::optional<Vec3> mark;      // where it stands, in place of its place in the ring
  std::optional<double> facing;  // degrees about the vertical, in place of facing inwards
  std::optional<Quat> turned;    // the rotation of its keys as stored, in place of `facing`
  double scale = 1;              // of the model while it is keyed
  double arrives = 0;            // runs in until this time
  // Times at which the actor is keyed, spread evenly over a walk of `walk` from its mark; with
  // `strides`, {start, end}, it walks a straight path then and the keys lie on it.
  std::vector<double> keys;
  Vec3 walk{0};
  std::vector<double> strides;
  std::vector<double>
      along;  // how far along the walk, 0 to 1, each key stands; a steady pace if not
  std::vector<Action> actions;
  std::vector<Action> wing_actions;

  // The actor's path below the root.
  std::string Hierarchy() const {
    const std::string& own = name.empty() ? model : name;
    return under.empty() ? own : under + "/" + own;
  }
};

// An appearance preset; its further parts of the look are none.
struct Preset {
  std::string name;
  std::string type;  // "Npc", "Player" or "Monster"
  std::string career = "Undefine";
  int body = 0;
};

enum class Move { kStill, kPush, kTrack, kArc, kCrane, kShake, kRig };

// In its camera's mount unless placed elsewhere.
struct Shake : Placing {
  Shake() { at.clear(); }
  double from = 0;
  double length = 1;
  double power = 1;
  std::string pattern = "Default";
};

// Lasts until the next shot in time, also when it stands before it in the list.
struct Shot {
  double from = 0;
  Move move = Move::kStill;
  std::string on;      // a member of the cast; the whole group when empty
  std::string camera;  // the camera's name, kept as it is; "USCamera" and the shot's tag when empty
  double angle = 0;    // degrees around the subject from straight ahead
  int keys = -1;       // transform keys on the camera; the move's own number when negative
  std::string marker = "track";   // how the marker that a camera on a path looks at moves
  double path_from = -1;          // when a camera's path starts; with the shot when negative
  double marker_lead = 0;         // how much earlier the marker's path starts
  std::string looks_at;           // a plain node that the camera looks at, in place of a marker
  double fov = 50;                // of the camera's lens, in degrees
  std::int32_t mask = -98342913;  // the layers that it draws
  double aspect = 1.78;           // none when 0
  double stray = 0;               // how far behind its path a path camera's keys stand
  std::string model;              // the rig of a rig shot
  std::optional<Vec3> turn;       // its Euler angles, in place of facing the subject
  std::string clip;               // and its clip
  double clip_from = -1;          // when the rig's clip starts; with the shot when negative
  double clip_length = 0;         // until the next shot when 0
  std::optional<int> c;           // kept with the rig's clip for the editor
  std::vector<Shake> shakes;
};

struct Fade : Placing {
  double from = 0;
  double length = 1;
  std::string shape = "in";  // "in", "out" or "dip"
  std::vector<Vec3> curve;   // {time, opacity, slope}; a plain ease of the shape when empty
  Colour colour{0, 0, 0, 1};
  bool back = false;  // drawn behind the interface
};

struct Box : Placing {
  double from = 0;
  double length = 0;
};

struct Line : Placing {
  int subtitle = 0;
  double from = 0;
  std::optional<double> length;  // none: until the next line or the box closes
  bool self = false;
};

struct Effect : Placing {
  std::string asset;
  double from = 0;
  double length = 3;
  std::string on;  // a member of the cast or a node; amid the scene when empty
  std::string slot = "Origin";
  Vec3 position{0};  // and turn, when it is on nobody
  Vec3 turn{0};
  double scale = 1;
};

struct Sound : Placing {
  std::string asset;
  double from = 0;
  double length = 1;
  double offset = 0;
};

// A plain node that drifts on a curve from `from` to `to`, turned to itself.
struct Drift {
  std::string at;
  double from = 0;
  double to = 0;
};

// What an editor keeps with a path and play ignores: where its stored source stands, in place of
// its first point (`along` its curve, 0 to 1, and `above` it; or nowhere, with no rotation
// either), and the colour in which it is drawn.
struct Source {
  std::string at;
  double along = 0;
  double above = 0;
  bool none = false;
  std::optional<Colour> colour;
};

// A timeline left without content, as editing leaves them.
struct Leftover {
  std::string kind = "events";  // or "keys", "clips"
  std::string at = "Event";
  bool lost = false;  // the object is gone, and its container names nobody
};

struct Description {
  std::string name;  // when it is not "Sequence_" and the suffix
  double duration = 0;
  Vec3 position{0};
  double facing = 0;  // degrees about the vertical
  int first_index = 0;
  int skipped_index = -1;
  std::string observer_label;
  bool blank_first_cut = false;  // the cuts begin with one to no camera, as editing leaves it
  std::vector<Role> cast;
  std::vector<Preset> presets;
  std::vector<Shot> shots;
  std::vector<Fade> fades;
  std::optional<Box> box;  // around the lines when not given
  std::vector<Line> lines;
  std::vector<Effect> effects;
  std::vector<Sound> sounds;
  std::optional<Drift> drift;
  std::vector<Leftover> leftovers;
  std::vector<std::string> nodes;  // plain nodes that only stand there
  std::vector<Source> sources;
};

}  // namespace orvik::cutscene::stand_in
