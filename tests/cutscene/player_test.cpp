/*
 * Plays the fixtures on a stage that records what it is told, then compares the log, the placing
 * of objects, the cover and the clip times with expected values. The player moves only by Advance,
 * which takes seconds to add and not a time to go to, so the tests choose the frame length freely.
 * The log carries sequence time, which lets one expected text serve for different frames. Expected
 * logs begin with a line break because the text of Log does.
 */
#include "cutscene/playing.h"
#include "support/errors.h"

namespace orvik::cutscene {
namespace {

using testing::HasSubstr;
using testing::Not;

// The wings hang on a node within the actor's model, so their place depends on the model and on
// that node.
constexpr std::string_view kWings = "player_4_7/Bip001/slot_wing/wing_2_11";

// Plays a sequence to its end and returns the log, narrowed to the lines with `part` when one is
// given.
std::string Played(const CutsceneSequence& sequence, std::string_view part = "",
                   double frame = 1.0 / 60) {
  TestStage stage;
  Player player(sequence, stage, NumberedLine);
  PlayToEnd(player, frame);
  return stage.Log(part);
}

TEST(ActorTree, PlacesObjectsRelativeToTheirParents) {
  TestStage stage;
  Player player(Fixture("set"), stage, NumberedLine);
  // The root turns by -56.21 degrees.
  const Transform mount = stage.World("USShakeCamera (1)");
  EXPECT_TRUE(Near(mount.position, {116.969, 23, 148.491}));
  EXPECT_NEAR(glm::length(mount.rotation), 1, 1e-9);
  EXPECT_TRUE(Near(Forward(stage.World("USShakeCamera (1)/USCamera")), Forward(mount)));
  // A turn of -56.21 degrees about the vertical gives the direction {sin, 0, cos} = {-0.831, 0,
  // 0.556}.
  EXPECT_TRUE(Near(Forward(stage.World("USCamera  c")), {-0.831, 0, 0.556}));
  EXPECT_TRUE(Near(Forward(stage.objects["player_4_7"]->local), {0.898, 0, 0.441}));  // 63.84

  const Transform rig = stage.objects["cam_map2010_1"]->local;
  EXPECT_TRUE(Near(Forward(rig), {-1, 0, 0}));  // the roll leaves the view's direction alone
  // The direction of view cannot show a roll, so the upward axis is checked as well: 0.861 and
  // 0.509 are the cosine and sine of about 30.6 degrees.
  EXPECT_TRUE(Near(rig.rotation * Vec3(0, 1, 0), {0, 0.861, -0.509}));

  player.Advance(3);  // the loop runs on past its span, and the wings ride on two nodes
  EXPECT_TRUE(Near(stage.World(std::string(kWings)).position, {125.28, 27, 142.93}));
  // This reaches 20 s. The last clip starts at 5.39 and is held from 8.39, so its time must still
  // stand at 3.
  player.Advance(17);  // held three seconds into the last clip
  EXPECT_EQ(stage.clip_seconds[stage.objects["player_4_7"]->id], 3);
}

TEST(ActorTree, LeavesOutWhatAMissingModelOrNodeWouldCarry) {
  // First the actor itself is missing, then only the node within it. Either way the wings lose
  // their parent and are dropped with a warning, while the cut to the rig's camera still happens.
  for (const char* missing : {"player_4_7", "slot_wing"}) {
    TestStage stage;
    stage.missing = missing;
    Player player(Fixture("set"), stage, NumberedLine);
    PlayToEnd(player, 1);
    EXPECT_THAT(stage.Log("warning"), HasSubstr(std::string(kWings) + "\": its parent is missing"));
    EXPECT_THAT(stage.Log("cut"), HasSubstr("cameraComponent_01"));
  }
}

TEST(Player, CutsAndPlaysClipsByTime) {
  // A single frame of 100 s passes the whole sequence of 25 s, yet each entry must carry its own
  // time and not that of the frame.
  EXPECT_EQ(Played(Fixture("set"), "", 100), R"(
  0.00 warning "USSeqActorRoot/USCamera c" names no object
  0.00 clip    player_4_7 loops idle
  0.00 cut     USCamera
  1.96 cut     USShakeCamera (1)/USCamera
  4.16 cut     USCamera  c
  4.87 clip    player_4_7 plays cs_lying down
  5.39 clip    player_4_7 plays dead
  7.41 cut     cam_map2010_1/cameraComponent_01
  8.39 clip    player_4_7 holds dead
  8.41 clip    cam_map2010_1 plays cam_map2010_fight
 25.00 cut     USCamera
 25.00 end
)");
}

TEST(Player, IdlesActorsButNotRigsUntilTheirNextKey) {
  TestStage stage;
  Player player(Fixture("set"), stage, NumberedLine);
  player.Advance(5);
  // Leaves only what happens from the call to idle onward. The actor idles until its key at 5.39
  // takes over, the wings have no further key in this second, and the rig must not appear at all.
  stage.log.clear();
  player.IdleAllActors();
  player.Advance(1);
  EXPECT_EQ(stage.Log(), R"(
  5.00 clip    player_4_7 loops idle
  5.00 clip    player_4_7/Bip001/slot_wing/wing_2_11 loops idle
  5.39 clip    player_4_7 plays dead
)");
}

TEST(Player, MovesObjectsByKeysAndPaths) {
  // A row without `forward` expects the object to face along z. The quadratic path has the points
  // {0, 0, 0}, {4, 8, 0} and {8, 0, 0}; halfway, at 4 s, they weigh 0.25, 0.5 and 0.25, which
  // gives {4, 4, 0}. At 9 s it rests on its last point.
  const struct {
    const char* object;
    double time;
    Vec3 position;
    Vec3 forward{0, 0, 1};
  } cases[] = {
      {"walker", 0, {5, 0, 0}},  // the first key holds before its time
      {"walker", 2.5, {5, 0, 0}},
      {"walker", 3.59, {7.77, 0, 0}},
      {"walker", 3.73, {8.108, 0, 0}},
      {"walker", 9.9, {9.35, 0, 0}},                 // on the way to a key past the end
      {"spinner", 1, {0, 0, 0}, {0.383, 0, 0.924}},  // the short way round, at an even pace
      {"spinner", 7, {0, 1, 0}},                     // a key without `r` is unturned
      {"quadratic", 0, {0, 0, 0}},
      {"quadratic", 4, {4, 4, 0}},
      {"quadratic", 9, {8, 0, 0}},
      {"cubic", 0, {0, 0, 0}},
      {"cubic", 1, {10, 27, 9}},
      {"cubic", 4, {64, 0, 0}},
      {"contested", 1, {0, 5.5, 0}, {0, 0, -1}},
      {"contested", 3, {1, 0, 0}, {0, 0, -1}},
      {"contested", 5, {0, 7.5, 0}, {0, 0, -1}},
      {"crane/camera", 0, {0, 5, 0}, {-0.707, -0.707, 0}},
      {"crane/camera", 5, {0, 5, 0}, {0, -1, 0}},
      {"crane/camera", 8.75, {0, 5, 0}, {0.6, -0.8, 0}},
      {"vain", 5, {0.5, 0, 0}, {0, 0, -1}},
  };
  const CutsceneSequence sequence = Fixture("motion");
  for (const auto& [object, time, position, forward] : cases) {
    SCOPED_TRACE(testing::Message() << object << " at " << time);
    // A new stage and player for each row, so that each time is reached in one step and no row
    // depends on the one before.
    TestStage stage;
    Player player(sequence, stage, NumberedLine);
    player.Advance(time);
    const Transform placed = stage.Placed(object);
    EXPECT_TRUE(Near(placed.position, position));
    EXPECT_TRUE(Near(Forward(placed), forward));
    // An object that only turns and tilts keeps its sideways axis level; any height in it is a
    // roll.
    EXPECT_NEAR((placed.rotation * Vec3(1, 0, 0)).y, 0, 1e-9) << "rolled";
  }
}

TEST(Player, BlendsScaleAndTakesKeysInTimeOrder) {
  TestStage stage;
  // The edit moves a key from 6 s to 2 s but not within the list. The scale expected at 1 s relies
  // on the key counting by its time and not by its place.
  Player player(Fixture("motion", {{"{t = 6, p = {0, 1, 0}}", "{t = 2}"}}), stage, NumberedLine);
  player.Advance(1);
  EXPECT_TRUE(Near(stage.Placed("spinner").scale, Vec3(2)));
}

TEST(Player, FiresEachEventOnceAndInOrderAtAnyFrameLength) {
  // The frames range from one that splits every event apart to one that swallows the whole
  // sequence. In the longest, the dust starts at 2.50 and ends at 3.50 within a single step, and
  // both must still be logged, in order. At 7.00 the running things stop before the cover goes and
  // the end is logged last.
  for (const double frame : {1.0 / 60, 0.1, 0.7, 1000.0}) {
    EXPECT_EQ(Played(Fixture("events"), "", frame), R"(
  0.00 fade    Back cover {0, 0, 0} from 1.00 to 0.00 in 1 s
  0.00 sound   map1 from 20 s
  0.10 sound   sc1_1
  0.30 sound   sc1_1 ends
  0.30 sound   sc1_4
  0.60 sound   sc1_4 ends
  1.00 dialog  opens
  1.00 line    @1, said by the player
  1.48 shake   vfx, Random at power 0.3
  1.78 shake   vfx ends
  2.00 fade    Front cover {0, 0, 0} from 0.50 to 0.50 in 1 s
  2.50 effect  cutscene/dust at {1, 2, 3}, scale 3
  2.91 line    @2
  3.50 effect  cutscene/dust ends
  3.91 line    ends
  4.00 fade    Front cover {1, 1, 1} from 0.00 to 1.00 in 2 s
  4.20 line    @3
  5.00 line    @4
  5.50 line    ends
  5.50 dialog  closes
  6.00 effect  cutscene/flame on LeftHand of n_4
  6.50 dialog  opens
  7.00 sound   map1 ends
  7.00 effect  cutscene/flame ends
  7.00 dialog  closes
  7.00 fade    cover removed
  7.00 end
)") << "frames of "
    << frame;
  }
}

TEST(Player, DrawsTheCoverByTheFadeCurves) {
  // Pairs of time and opacity. Between fades the last value holds, as at 3.5. The fade from 4 to 6
  // follows 3u² - 2u³: at 4.5 u is 0.25, and 0.1875 - 0.03125 gives 0.15625.
  const std::pair<double, double> cases[] = {{0, 1},         {1.5, 0}, {2.5, 0.875},   {3.5, 0.5},
                                             {4.5, 0.15625}, {5, 0.5}, {5.5, 0.84375}, {6.9, 1}};
  TestStage stage;
  Player player(Fixture("events"), stage, NumberedLine);
  for (const auto& [time, opacity] : cases) {
    // Advance takes a step, so the times in the table must ascend.
    player.Advance(time - player.time());
    EXPECT_NEAR(stage.cover, opacity, 1e-9) << "at " << time;
  }
}

TEST(Player, LogsThePeakOfADip) {
  // The new keys overshoot: 1.13 is logged as 1.00 and -0.07 as 0.00. The start and the end alone
  // would hide that the cover closes fully in between.
  const Edits dip{{"{1, 0.5, 0, -1, 9}", "{0.5, 1.13, 0, 0, 0}, {1, -0.07, 0, 0, 0}"}};
  EXPECT_THAT(Played(Fixture("events", dip)), HasSubstr("from 0.50 through 1.00 to 0.00 in 1 s"));
}

TEST(Player, LeavesNothingRunningWhenDestroyedEarly) {
  TestStage stage;
  {
    // The inner block destroys the player at 1.5 s, in the middle of a shake that runs from 1.48
    // to 1.78. With the log cleared just before, what is left comes from the destructor, which
    // must end what still runs and stamp it with the time reached.
    Player player(Fixture("events"), stage, NumberedLine);
    player.Advance(1.5);
    stage.log.clear();
  }
  EXPECT_EQ(stage.Log(), R"(
  1.50 sound   map1 ends
  1.50 line    ends
  1.50 dialog  closes
  1.50 shake   vfx ends
  1.50 fade    cover removed
  1.50 end
)");
}

TEST(Player, DropsWhatCannotBePlayedWithAWarning) {
  const std::string log = Played(
      Fixture("events", {{"USSeqActorRoot/n_4", "n_5"}, {"subtitleId = 2", "subtitleId = 999"}}));
  EXPECT_THAT(log, HasSubstr("\"n_5\" names no object"));
  EXPECT_THAT(log, Not(HasSubstr("flame")));
  EXPECT_THAT(log, HasSubstr("subtitle has no row 999"));
  // Without the second line nothing replaces the first at 2.91, so it runs its full two seconds
  // from 1.00.
  EXPECT_THAT(log, HasSubstr("3.00 line    ends"));
  // The paths have 3, 0 and 1 points in turn; the last also checks the singular in the message.
  // Playing goes on without the path.
  EXPECT_THAT(Played(Fixture("motion", {{"QuadraticSpline", "CubicBezierSpline"}})),
              HasSubstr("a path of \"quadratic\" has 3 points where its solver takes 4"));
  EXPECT_THAT(Played(Fixture("motion", {{"Keyframes = {{0, 0, 0}, {4, 8, 0}, {8, 0, 0}},", ""}})),
              HasSubstr("a path of \"quadratic\" has 0 points where its solver takes 3"));
  EXPECT_THAT(Played(Fixture("motion", {{"{4, 8, 0}, {8, 0, 0}}", "}"}})),
              HasSubstr("a path of \"quadratic\" has 1 point where its solver takes 3"));
}

TEST(Player, LoopsAtItsPlaybackRate) {
  CutsceneSequence sequence = Fixture("events");
  sequence.looping = true;
  sequence.playback_rate = 2;
  TestStage stage;
  Player player(sequence, stage, NumberedLine);
  // 7.5 s at double rate make 15 s of a sequence of 7: two full passes and one second of a third,
  // hence three starts of the sound and a time of 1.
  player.Advance(7.5);
  EXPECT_EQ(player.time(), 1);
  EXPECT_EQ(stage.Log("map1"), R"(
  0.00 sound   map1 from 20 s
  7.00 sound   map1 ends
  0.00 sound   map1 from 20 s
  7.00 sound   map1 ends
  0.00 sound   map1 from 20 s
)");
  // An infinite step would never come to its last pass, so it has to be refused.
  EXPECT_THAT(test::ErrorOf([&] { player.Advance(HUGE_VAL); }), HasSubstr("cannot advance"));
}

TEST(Player, PingPongRunsThePictureBackWithoutEvents) {
  CutsceneSequence sequence = Fixture("events");
  sequence.ping_pong = true;
  TestStage stage;
  Player player(sequence, stage, NumberedLine);
  // Reaches the turning point. The way back then takes 2, 1 and 4 seconds, which ends exactly at
  // 0.
  player.Advance(7);
  stage.log.clear();
  player.Advance(2);
  // Two seconds back from 7 is 5 s, where the cover has the same 0.5 as on the way forward.
  EXPECT_EQ(stage.cover, 0.5);
  player.IdleAllActors();
  player.Advance(1);
  EXPECT_EQ(stage.clip_seconds[stage.objects["n_4"]->id], 1) << "an idle still runs forward";
  player.Advance(4);
  // No sound, line or effect shows up on the way back. Of the changes to the picture only the
  // opening fade is logged, when its first second is entered from behind.
  EXPECT_EQ(stage.Log(), R"(
  5.00 clip    n_4 loops idle
  0.00 fade    Back cover {0, 0, 0} from 1.00 to 0.00 in 1 s
  0.00 fade    cover removed
  0.00 end
)");
}

}  // namespace
}  // namespace orvik::cutscene
