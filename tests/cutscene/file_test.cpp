/*
 * Tests the way of a sequence between text and memory: reading a file, writing one, and exporting
 * a folder of descriptions. The reader and export tests start from valid text and spoil it in one
 * place at a time, then look for the part of the error that leads an author to the fault. The
 * export tests work on real files in two scratch folders, one for sources and one for output.
 */
#include "cutscene/playing.h"
#include "orvik/cutscene/export.h"
#include "orvik/cutscene/writer.h"
#include "support/errors.h"
#include "support/scratch.h"

namespace orvik::cutscene {
namespace {

using test::ErrorOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Reader, NamesTheFileAndTheFieldOfAFault) {
  const std::string fade = "f.lua: TimelineContainers[1].Timelines[1].Events[1].";
  // Each row holds the text to find in the fixture, its replacement and a part of the expected
  // message. An empty replacement takes the field away. The length limit is tested just beyond its
  // edge: 3601 seconds at a rate of 1 against the 3600 allowed.
  const std::string cases[][3] = {
      {"Duration = 7,", "", "f.lua: Duration: expected a number, got nothing"},
      {"PlaybackRate = 1", "PlaybackRate = 0", "f.lua: PlaybackRate: must be 0.01 or more"},
      {"Duration = 7", "Duration = 1e308",
       "f.lua: Duration: 1e+308 seconds at a PlaybackRate of 1"},
      {"Duration = 7", "Duration = 3601", "would play for 3601 seconds; a sequence plays for 3600"},
      {"IsLoopping = false", "IsLoopping = 0", "IsLoopping: expected true or false, got 0"},
      {"Version = 14", "Version = 1e12", "Version: expected a whole number of 32 bits"},
      {"Version = 14", "Version = 14, 5", "f.lua: a record cannot have list items"},
      {"Version = 14", "Version = os.exit()", "f.lua:3: "},
      {"{\"map1\",", "{a = 1,", "USSeqActorRoot.externalSounds: a list cannot have named fields"},
      {"{hierarchyPath = \"vfx\"}", "\"vfx\"", "AffectedObject: expected a record, got \"vfx\""},
      {"Type = \"USFadeScreenEvent\",", "", fade + "Type: expected a string, got nothing"},
      {"{1, 1, 0, 0, 0}", "{1, 1}", fade + "fadeCurve.keys[2]: expected 5 numbers, got 2"},
      {"{1, 1, 0, 0, 0}", "{-1, 1, 0, 0, 0}", fade + "fadeCurve.keys: the times must ascend"},
      {"{0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}", "", fade + "fadeCurve.keys: a curve needs a key"},
  };
  for (const auto& edit : cases) {
    EXPECT_THAT(ErrorOf([&] { Fixture("events", {{edit[0], edit[1]}}); }), HasSubstr(edit[2]));
  }
  EXPECT_THAT(ErrorOf([] {
                // Matches only the head of the list of solvers, so the test does not depend on
                // those that follow the first.
                Fixture("motion", {{"Quadratic", "Round"}});
              }),
              HasSubstr("ObjectSpline.SplineSolver: expected one of LinearSplineSolver, "));
}

TEST(Reader, PassesOverWhatItDoesNotKnow) {
  std::vector<std::string> warnings;
  // Four kinds of unknown input at once: a timeline, a component, a field and a newer version.
  // They must yield warnings and still leave a sequence to play.
  const std::string text = FixtureText("set", {{"USTimelineAnimKeyframe", "USTimelineSmell"},
                                               {"Type = \"Camera\"", "Type = \"Light\""},
                                               {"Version = 14", "Version = 15, Author = 'me'"}});
  const CutsceneSequence sequence =
      ParseSequence(text, "f.lua", [&](const std::string& line) { warnings.push_back(line); });
  // ElementsAre takes the warnings in exactly this order and allows no further one.
  EXPECT_THAT(
      warnings,
      ElementsAre("f.lua: TimelineContainers[2].Timelines[1]: unknown Type \"USTimelineSmell\"",
                  "f.lua: USSeqActorRoot.InternalObjects[1].Components[1]: unknown Type \"Light\"",
                  "f.lua: Author: unknown field", "f.lua: Version: 15 is read as 14"));
  // Messages count from 1 as Lua does, the vector from 0: this is the InternalObjects[1] of the
  // warning above.
  EXPECT_EQ(sequence.root.objects[0].components.size(), 1);
}

TEST(Writer, OrdersFieldsRoundsNumbersAndLeavesOutDefaults) {
  CutsceneSequence sequence;
  TransformTimeline moves;
  // The position rounds to zero at two decimals, so the expected text has no `p`. The quaternion
  // is built as w, x, y, z but written as x, y, z, w: {0, 0.13, 100, 0.5}, where -0.004 must
  // become 0 and not -0.
  moves.keys = {{0, {0.004, -0.004, 0}, Quat(0.5, -0.004, 0.126, 100)}};
  EventTimeline events;
  events.events = {SoundEvent{{0, 0}, "map1", 20.1}};
  sequence.containers = {{{}, 0, "c", {moves, events, ClipTimeline{}}}};
  std::string text = WriteSequence(sequence);
  // The layout is stripped so that the expected text below shows only the fields and their order.
  std::erase_if(text, [](char c) { return c == '\t' || c == '\n'; });
  // Fields stand in alphabetical order regardless of case: by plain character codes "Type" would
  // come before "soundname". The clip timeline has no keys, and its list is left out altogether
  // instead of being written empty.
  EXPECT_EQ(
      text,
      R"(return {Duration = 0,IsLoopping = false,IsPingPonging = false,Name = "",)"
      R"(PlaybackRate = 1,TimelineContainers = {{Index = 0,Name = "c",Timelines = {)"
      R"({keyframes = {{r = {0, 0.13, 100, 0.5},t = 0,},},Name = "Keyframe Timeline",)"
      R"(Type = "USTimelineKeyframe",},)"
      R"({Events = {{FireTime = 0,offset = 20.1,soundname = "map1",Type = "USSoundEvent",},},)"
      R"(Name = "Event Timeline",Type = "USTimelineEvent",},)"
      R"({Name = "AnimKeyframe Timeline",Type = "USTimelineAnimKeyframe",},},},},)"
      R"(UpdateOnFixedUpdate = false,USSeqActorRoot = {hierarchy = "USSeqActorRoot",)"
      R"(localScale = {1, 1, 1},name = "USSeqActorRoot",position = {0, 0, 0},)"
      R"(rotation = {0, 0, 0, 1},storePath = "",},Version = 14,})");

  // A quote in a text is refused rather than escaped.
  sequence.name = "a\"b";
  EXPECT_THAT(ErrorOf([&] { WriteSequence(sequence); }), HasSubstr("cannot hold the text"));
}

// Holds a source and an output folder that are new for each test. A test puts files into the
// first, and Exported runs the whole export and returns the text made for "a", so it can be called
// again after the sources change.
class Export : public testing::Test {
 protected:
  void Put(const std::string& name, const std::string& text) {
    base::UpdateFile(sources_.path() + "/" + name, text);
  }
  // Writes a small valid description of nine seconds with the given fields at its end. Many cases
  // name `cast` or `shots` again and count on that later value taking the place of the one here.
  void Describe(const std::string& fields) {
    Put("a.lua",
        "return {duration = 9, cast = {{model = 'n_4'}}, "
        "shots = {{from = 0, move = 'still'}}, " +
            fields + "}");
  }
  std::string Exported() {
    ExportSequences(sources_.path(), output_.path(), NoWarning);
    return base::ReadFile(SequenceFile(output_.path(), "a"));
  }

 private:
  test::ScratchFolder sources_;
  test::ScratchFolder output_;
};

// Three exports over the same folders: the description alone yields a generated sequence; a
// finished file beside it is passed on unchanged; and a broken finished file is an error, with no
// falling back to the description that is still there.
TEST_F(Export, AFinishedFileTakesTheStandInsPlace) {
  Describe("");
  EXPECT_THAT(Exported(), HasSubstr("Name = \"Sequence_a\""));
  Put("Sequence_a.lua", FixtureText("set"));
  EXPECT_EQ(Exported(), FixtureText("set"));
  Put("Sequence_a.lua", "return {}");
  EXPECT_THAT(ErrorOf([&] { Exported(); }), HasSubstr("Sequence_a.lua: Name: expected a string"));
}

TEST_F(Export, RefusesADescriptionThatCannotBeStaged) {
  // Each row spoils the nine-second description in one way. The jump from 1 lasts until 3, so an
  // idle at 2 finds the actor busy. The box spans 2 to 3, so a line at 4 lies outside. The curve
  // ends at 1 while its fade lasts 2. Two keys with a single `along` value do not match up, and a
  // shot from 9 would begin at the very end.
  const std::string cases[][2] = {
      {"musik = 'map1'", "musik: unknown field"},
      {"shots = {{from = 0, move = 'arc', on = 'n_5'}}", "\"n_5\" is not in the cast"},
      {"shots = {{from = 9, move = 'arc'}}", "the arc shot at 9.00 must begin before"},
      {"fades = {{from = 0}, {from = 0.5, shape = 'out'}}", "the fade at 0.50 overlaps"},
      {"cast = {{model = 'n_4'}, {model = 'n_4'}}", "\"n_4\" appears twice"},
      {"fades = {{from = 1, length = 2, curve = {{0, 1, 0}, {1, 0, 0}}}}",
       "the fade at 1.00: its curve must end at its length"},
      {"box = {from = 2, length = 1}, lines = {{subtitle = 180, from = 4}}",
       "the line at 4.00 lies outside its box"},
      {"leftovers = {{kind = 'paths'}}", "\"paths\" is no kind of left-over timeline"},
      {"shots = {{from = 0, move = 'arc', marker = 'rig'}}", "marker: \"rig\" is none of"},
      {"cast = {{model = 'n_4', actions = {{clip = 'jump', from = 1, length = 2}, {clip = 'idle', "
       "from = 2}}}}",
       "n_4 is still busy at 2"},
      {"cast = {{model = 'n_4', keys = {2, 1}, walk = {1, 0, 0}}}",
       "n_4: keys must stand in the order of their times"},
      {"cast = {{model = 'n_4', keys = {1, 2}, along = {0}}}",
       "n_4: along gives a place for each key"},
      {"presets = {{name = 'a', type = 'Boss'}}", "preset a: type \"Boss\" is none of"},
      {"sources = {{at = 'n_4'}}", "sources: n_4 moves on no path"},
      {"shots = {{from = 0, move = 'arc'}, {from = 3, move = 'arc'}, {from = 6, move = 'arc'}}",
       "a sequence holds two markers at most"},
  };
  for (const auto& [fields, problem] : cases) {
    Describe(fields);
    // The message has to open the problem with the source's name, since an export reads a whole
    // folder.
    EXPECT_THAT(ErrorOf([&] { Exported(); }), HasSubstr("a.lua: " + problem));
  }
}

TEST_F(Export, RefusesADescriptionThatWouldPlayForMoreThanAnHour) {
  // One length is merely too long; the other is a finite number far beyond any real duration.
  for (const std::string duration : {"5000", "1e308"}) {
    Put("a.lua", "return {duration = " + duration +
                     ", cast = {{model = 'n_4'}}, shots = {{from = 0, move = 'still'}}}");
    // Compares two characters only, "50" and "1e", as the message may write the number in another
    // form, such as 1e+308.
    EXPECT_THAT(ErrorOf([&] { Exported(); }),
                HasSubstr("a.lua: duration: " + duration.substr(0, 2)));
  }
}

}  // namespace
}  // namespace orvik::cutscene
