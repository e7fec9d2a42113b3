// A few lines of data from which a placeholder sequence is staged. Times are seconds.
#pragma once

#include <string>
#include <vector>

#include "orvik/cutscene/transform.h"

namespace orvik::cutscene::stand_in {

// A clip played once.
struct Action {
  std::string clip;
  double from = 0;
  double length = 2;
  bool hold = false;  // keeps the last pose in place of going back to idling
};

struct Role {
  std::string model;  // also the actor's name
  bool self = false;  // wears the local player's look
  std::string wings;
  double arrives = 0;  // runs in until this time
  std::vector<Action> actions;
};

enum class Move { kStill, kPush, kTrack, kArc, kCrane, kShake, kRig };

// Lasts until the next shot.
struct Shot {
  double from = 0;
  Move move = Move::kStill;
  std::string on;     // a member of the cast; the whole group when empty
  double angle = 0;   // degrees around the subject from straight ahead
  std::string model;  // the rig of a rig shot
  std::string clip;   // and its clip
};

struct Line {
  int subtitle = 0;
  double from = 0;
  double length = 3;
  bool self = false;
};

struct Effect {
  std::string asset;
  double from = 0;
  double length = 3;
  std::string on;  // a member of the cast; amid the group when empty
  std::string slot = "Origin";
};

struct Sound {
  std::string asset;
  double from = 0;
  double length = 1;
};

struct Description {
  std::string name;  // when it is not "Sequence_" and the suffix
  double duration = 0;
  Vec3 position{0};
  double facing = 0;  // degrees about the vertical
  std::string music;
  std::vector<Role> cast;
  std::vector<Shot> shots;
  std::vector<double> dips;  // the times at which the screen dips to black
  std::vector<Line> lines;
  std::vector<Effect> effects;
  std::vector<Sound> sounds;
};

}  // namespace orvik::cutscene::stand_in
