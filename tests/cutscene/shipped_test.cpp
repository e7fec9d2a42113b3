/*
 * Plays the staged sequences through a whole reference host and checks the generated ones without
 * it. The InHost tests judge a run by its printed lines, which the fixture collects by replacing
 * Lua's print. The StandIns tests take the suffixes of the generated files and compare text,
 * opening poses and asset lists by way of the parser, the writer and a test stage.
 */
#include <set>

#include "cutscene/playing.h"
#include "orvik/cutscene/writer.h"
#include "orvik/host/reference_host.h"
#include "orvik/lua/call.h"

namespace orvik::cutscene {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

const base::ProjectFolders kFolders{ORVIK_CLIENT};

// The suffixes of the sequences that the build has staged from a description.
std::vector<std::string> StandIns() {
  const std::string sources = ORVIK_SOURCE "/data/cutscenes";
  std::vector<std::string> suffixes;
  for (const std::string& file : base::ListFiles(sources, ".lua")) {
    const std::string stem = base::FileStem(file);
    // A stem that begins with the prefix is a sequence already, and one with a sequence file
    // beside it does not count as generated, so neither is returned.
    if (stem.starts_with(kSequencePrefix) || base::IsFile(SequenceFile(sources, stem))) continue;
    suffixes.push_back(stem);
  }
  return suffixes;
}

class InHost : public testing::Test {
 protected:
  InHost() {
    const lua::Context context = host_.context();
    context.Globals().Set("print", context.NewFunction([this](lua::Call& call) {
      printed_.emplace_back(call.String(1));
    }));
  }

  // Declared before host_ so that it is destroyed after it: the print function held by the host's
  // Lua state writes here.
  std::vector<std::string> printed_;
  host::ReferenceHost host_{{.folders = kFolders}};
  host::CutscenePlayer& player_ = host_.cutscenes();
};

TEST_F(InHost, EverySequencePlaysToItsEndWithoutAWarning) {
  const std::vector<std::string> files = base::ListFiles(kFolders.Cutscenes(), ".lua");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    printed_.clear();
    const auto sequence = player_.Load(base::FileStem(file).substr(kSequencePrefix.size()));
    player_.Start(sequence, host::CutscenePlayer::Sex::kMale);
    while (player_.playing()) player_.Update(0.1);
    EXPECT_THAT(printed_, Each(Not(HasSubstr("warning"))));
    EXPECT_THAT(printed_, Contains(HasSubstr("0.00 cut")));
    // std::stod reads the time at the head of the last line, as 9 from "  9.00 clip", so a run
    // must end by logging exactly the duration, however the steps of 0.1 fall.
    EXPECT_EQ(std::stod(printed_.back()), sequence.duration);
  }
}

TEST_F(InHost, AScriptIdlesTheActorsOfThePlayingSequence) {
  player_.Start(Fixture("set"), host::CutscenePlayer::Sex::kMale);
  player_.Update(9);
  host_.context().Require("Cutscene.base.CutsceneUtils");
  host_.context().Global("IdleAllActors").Call();
  EXPECT_THAT(printed_, Contains("  9.00 clip    player_4_7 loops idle"));
}

TEST(StandIns, ReadBackToWhatWasWritten) {
  for (const std::string& suffix : StandIns()) {
    const std::string text = base::ReadFile(SequenceFile(kFolders.Cutscenes(), suffix));
    EXPECT_EQ(WriteSequence(ParseSequence(text, suffix, NoWarning)), text) << suffix;
  }
}

// Keeps the placements with which the objects are built.
class WatchingStage : public TestStage {
 public:
  void CreateNode(const Object& node, const InternalObject& record) override {
    TestStage::CreateNode(node, record);
    // A copy, since TestStage keeps only a pointer and the object may move later.
    built[node.path] = node.local;
  }
  bool CreateActor(const Object& actor, const ExternalActor& record) override {
    built[actor.path] = actor.local;
    return TestStage::CreateActor(actor, record);
  }
  std::map<std::string, Transform> built;
};

TEST(StandIns, AreBuiltInTheirOpeningPoseAndListTheirAssets) {
  for (const std::string& suffix : StandIns()) {
    SCOPED_TRACE(suffix);
    const CutsceneSequence sequence = ReadSequence(kFolders.Cutscenes(), suffix, NoWarning);
    WatchingStage stage;
    // Never advanced, so the local placements read below are those that construction left.
    const Player player(sequence, stage, NumberedLine);
    for (const auto& [path, built] : stage.built) {
      const Transform& opening = stage.objects[path]->local;
      EXPECT_TRUE(Near(built.position, opening.position)) << path;
      // A dot product of 0.999 allows about 2.6 degrees between the facings; a roll around the
      // facing would not show.
      EXPECT_GT(glm::dot(Forward(built), Forward(opening)), 0.999) << path;
    }

    std::set<std::string> sounds;
    std::set<std::string> effects;
    for (const Event* event : EventsInTimeOrder(sequence)) {
      if (const auto* sound = std::get_if<SoundEvent>(event)) sounds.insert(sound->asset);
      if (const auto* effect = std::get_if<EffectEvent>(event)) effects.insert(effect->asset);
    }
    // The sets drop repeats, so the sequence must list an asset once however many events use it,
    // and list nothing unused.
    EXPECT_THAT(sequence.root.sounds, testing::UnorderedElementsAreArray(sounds));
    EXPECT_THAT(sequence.root.effects, testing::UnorderedElementsAreArray(effects));
  }
}

}  // namespace
}  // namespace orvik::cutscene
