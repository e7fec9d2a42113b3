#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orvik/base/file.h"
#include "orvik/cutscene/player.h"
#include "orvik/cutscene/reader.h"
#include "orvik/host/logging_stage.h"

namespace orvik::cutscene {

inline const std::string kFixtures = ORVIK_SOURCE "/tests/cutscene/fixtures";

inline void NoWarning(const std::string& message) { ADD_FAILURE() << message; }

// The text of a hand-written sequence, with the first `from` of each edit changed.
using Edits = std::vector<std::pair<std::string, std::string>>;
inline std::string FixtureText(std::string_view suffix, const Edits& edits = {}) {
  std::string text = base::ReadFile(SequenceFile(kFixtures, suffix));
  for (const auto& [from, to] : edits) text.replace(text.find(from), from.size(), to);
  return text;
}

inline CutsceneSequence Fixture(std::string_view suffix, const Edits& edits = {}) {
  return ParseSequence(FixtureText(suffix, edits), "f.lua", NoWarning);
}

inline std::optional<DialogLine> NumberedLine(int id) {
  if (id > 100) return std::nullopt;
  return DialogLine{"@" + std::to_string(id), ""};
}

// The logging stage, which also keeps what an engine would show. Its models have one way to move:
// each of their nodes rises by a unit for each second of the clip shown last.
class TestStage : public host::LoggingStage {
 public:
  TestStage() : LoggingStage([this](const std::string& line) { log.push_back(line); }) {}

  void CreateNode(const Object& node, const InternalObject&) override {
    objects[node.path] = &node;
  }
  bool CreateActor(const Object& actor, const ExternalActor&) override {
    if (actor.name == missing) return false;
    objects[actor.path] = &actor;
    return true;
  }
  bool BindModelNode(const Object& node) override { return node.name != missing; }
  void ShowClip(const Object& actor, const ClipPose& pose) override {
    LoggingStage::ShowClip(actor, pose);
    clip_seconds[actor.id] = pose.seconds;
  }
  Transform ModelNodePose(const Object& node) override {
    const Object* actor = &node;
    while (actor->kind != Object::Kind::kActor) actor = actor->parent;
    return {{0, clip_seconds[actor->id], 0}};
  }
  void Place(const Object& object) override { placed[object.id] = object.World(); }
  void DrawCover(const FadeEvent& fade, double opacity) override {
    LoggingStage::DrawCover(fade, opacity);
    cover = opacity;
  }

  Transform World(const std::string& path) const { return objects.at(path)->World(); }
  Transform Placed(const std::string& path) const { return placed.at(objects.at(path)->id); }

  // The log's lines that hold `part`, as one text.
  std::string Log(std::string_view part = "") const {
    std::string text = "\n";
    for (const std::string& line : log) {
      if (line.find(part) != std::string::npos) text += line + "\n";
    }
    return text;
  }

  std::string missing;  // the name of a model or model node that does not exist
  std::vector<std::string> log;
  std::map<std::string, const Object*> objects;
  std::map<size_t, double> clip_seconds;
  std::map<size_t, Transform> placed;
  double cover = -1;
};

inline void PlayToEnd(Player& player, double frame) {
  while (player.playing()) player.Advance(frame);
}

inline Vec3 Forward(const Transform& transform) { return transform.rotation * Vec3(0, 0, 1); }

inline testing::AssertionResult Near(const Vec3& actual, const Vec3& expected) {
  if (glm::distance(actual, expected) < 0.005) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "got {" << actual.x << ", " << actual.y << ", " << actual.z << "}";
}

}  // namespace orvik::cutscene
