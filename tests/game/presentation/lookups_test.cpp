/*
 * Checks the lookups behind menus, camera effects, chat commands, subtitles, help and random names
 * against exact rows of the shipped datasets. A test fetches a dataset with Shipped or a row with
 * ShippedRow, hands it to a lookup and compares keys or values, so a change to the data can fail
 * it as well as a change to the code. Lookups that need localized words get a small text table
 * built here, by OneText or Marked. A search without a result must give nullopt or an empty list,
 * while a malformed field must raise an error.
 */
#include <set>

#include <fmt/core.h>

#include "orvik/base/bytes.h"
#include "orvik/game/presentation/camera.h"
#include "orvik/game/presentation/colours.h"
#include "orvik/game/presentation/device_rating.h"
#include "orvik/game/presentation/gm_commands.h"
#include "orvik/game/presentation/help.h"
#include "orvik/game/presentation/main_screen.h"
#include "orvik/game/presentation/random_name.h"
#include "orvik/game/presentation/subtitles.h"
#include "orvik/game/values.h"
#include "support/errors.h"
#include "support/shipped.h"

namespace orvik::game::presentation {
namespace {

using test::ErrorOf;
using test::KeyOf;
using test::KeysOf;
using test::Shipped;
using test::ShippedRow;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A text table in which only the text behind `reference` has words.
TextTable OneText(const std::string& reference, const std::string& words) {
  // The lambda holds its own copies of the id and the words, because the table it becomes outlives
  // both parameters. Any other id gets an empty string, not an error.
  return [id = TextId(reference), words](int asked) { return asked == id ? words : ""; };
}

TEST(MainScreen, ElementsHaveThreeStates) {
  const Dataset& scenes = Shipped("Menu_hide");
  EXPECT_EQ(ElementStateIn(scenes, 1, "Main_menu"), ElementState::kShown);
  EXPECT_EQ(ElementStateIn(scenes, 14, "Main_menu"), ElementState::kHidden);
  EXPECT_EQ(ElementStateIn(scenes, 2, "Main_menu"), ElementState::kAlternate);
  // Hidden and unknown are different answers: scene 99 hides the radio, while scene 11 has no
  // state to give for the menu and yields nullopt. An element name that the data lacks is an error
  // that names it.
  EXPECT_EQ(ElementStateIn(scenes, 99, "radio"), ElementState::kHidden);
  EXPECT_EQ(ElementStateIn(scenes, 11, "Main_menu"), std::nullopt);
  EXPECT_THAT(ErrorOf([&] { ElementStateIn(scenes, 1, "compass"); }), HasSubstr("compass"));
}

TEST(MainScreen, NoticesGoByNumberNotByKey) {
  std::vector<int> keys = KeysOf(NoticesInOrder(Shipped("news_notice")));
  // The full count is compared before the list is cut to ten, so a notice that was dropped further
  // down would still be noticed. In those ten, key 2 comes after 4 and key 0 after 8, which
  // sorting by key could not produce.
  EXPECT_EQ(keys.size(), Shipped("news_notice").size());
  keys.resize(10);
  EXPECT_THAT(keys, ElementsAre(1, 3, 4, 2, 5, 6, 7, 8, 0, 10));
}

TEST(MainScreen, PreviewsShowLongBeforeTheirActivitiesOpen) {
  const Dataset& previews = Shipped("nextMenu");
  EXPECT_THAT(PreviewsAt(previews, 14), IsEmpty());
  EXPECT_EQ(KeysOf(PreviewsAt(previews, 15)), KeysOf(previews));
}

// The shake covers a half-open span. Row 112 starts at second 1 and is over at 1.5, so 1.49 still
// has the full power of 0.8 and 1.5 has none. For row 104 the end falls at 0.7, where subtracting
// the delay first would leave slightly less than the length and keep the shake alive.
TEST(Camera, AShakeWaitsInMillisecondsAndLastsInSeconds) {
  const Row delayed = ShippedRow("camera_shake", 112);
  EXPECT_EQ(ShakePower(delayed, 0.99), 0);
  EXPECT_EQ(ShakePower(delayed, 1), 0.8);
  EXPECT_EQ(ShakePower(delayed, 1.49), 0.8);
  EXPECT_EQ(ShakePower(delayed, 1.5), 0);
  EXPECT_EQ(ShakePower(ShippedRow("camera_shake", 104), 0.7), 0);  // 0.7 - 0.2 rounds below 0.5
}

// Before its start a zoom has distance 0, and long after its end it holds its last value: preset 1
// stays at -9, preset 2 is back at 0. Preset 7 has no duration and must stand at its full distance
// at second 0, where dividing elapsed time by duration would be 0 / 0. The tolerance absorbs
// rounding in the distances between.
TEST(Camera, AZoomStaysOrReturns) {
  const struct {
    int preset;
    double seconds;
    double distance;
  } cases[] = {
      {1, -1, 0},  {1, 0.1, -3},    {1, 60, -9},  // stays
      {2, 0.1, 7}, {2, 0.35, 5.25}, {2, 60, 0},   // returns
      {7, 0, 1},                                  // takes no time
  };
  for (const auto& [preset, seconds, distance] : cases) {
    EXPECT_NEAR(ZoomDistance(ShippedRow("camera_zoom", preset), seconds), distance, 1e-9)
        << "preset " << preset << " at " << seconds;
  }
}

TEST(DeviceRating, GoesByModelThenByGraphicsProcessor) {
  const Dataset& ratings = Shipped("deviceEvaluate");
  EXPECT_EQ(RateDevice(ratings, "Coolpad", "Adreno 530"), 1);
  EXPECT_EQ(RateDevice(ratings, "other", "Tegra 2"), 0);
  // The name of an earlier row with a lower rating begins each of these.
  EXPECT_EQ(RateDevice(ratings, "iPhone4S", ""), 2);
  EXPECT_EQ(RateDevice(ratings, "", "PowerVR SGX 544 MP2"), 3);
  // The two names are not interchangeable: a processor given as the model, and a model given as
  // the processor, match nothing.
  EXPECT_EQ(RateDevice(ratings, "Tegra 2", "iPhone6"), std::nullopt);
}

TEST(GmCommands, BeginWithAListedWord) {
  const Dataset& words = Shipped("ChatSpecialString");
  const std::string reference = ShippedRow("ChatSpecialString", 197).Text("Gm");
  // Row 197 holds a text reference in place of a literal word. The table turns it into
  // "&localized", which then works as a command, while the raw reference typed into chat does not.
  const TextTable texts = OneText(reference, "&localized");
  const auto parse = [&](std::string_view line) { return ParseGmCommand(words, line, texts); };

  // Blanks at either end and runs of blanks between arguments leave no empty arguments behind.
  EXPECT_EQ(parse(" &addmoney 2  99999 "), (GmCommand{"&addmoney", {"2", "99999"}}));
  EXPECT_EQ(parse("&achstar"), (GmCommand{"&achstar", {}}));
  EXPECT_EQ(parse("&localized 1"), (GmCommand{"&localized", {"1"}}));
  EXPECT_EQ(parse(reference), std::nullopt);
  // IsGmWord takes the word alone, so a line with an argument fails here although the parser
  // accepts such lines.
  EXPECT_FALSE(IsGmWord(words, "&addmoney 2", texts));
  // The word must match in full, in its own case and at the start of the line. An empty or blank
  // line must give nullopt too, not a command with an empty word.
  for (const char* chat : {"", "  ", "&", "&addmoney2", "&ADDMONEY", "say &addmoney"}) {
    EXPECT_EQ(parse(chat), std::nullopt) << chat;
  }
}

// Page 1 ends with key 78, the last row, while page 2 already begins at 37. Cutting the dataset
// into key ranges would therefore put buttons on the wrong page.
TEST(GmCommands, APageIsNotARunOfKeys) {
  const Dataset& buttons = Shipped("command");
  EXPECT_EQ(GmButtons(buttons, 1).back().key(), 78);
  EXPECT_EQ(GmButtons(buttons, 2).front().key(), 37);
  EXPECT_THAT(GmButtons(buttons, 3), IsEmpty());
}

TEST(Subtitles, TheVoiceFollowsTheSex) {
  const Dataset& subtitles = Shipped("subtitle");
  const std::string text = ShippedRow("subtitle", 2).Text("sub");
  EXPECT_EQ(FindDialogLine(subtitles, 2, Sex::kMale), (DialogLine{text, "sc_2_m"}));
  EXPECT_EQ(FindDialogLine(subtitles, 2, Sex::kFemale), (DialogLine{text, "sc_2_f"}));
  EXPECT_EQ(FindDialogLine(subtitles, 100, Sex::kMale).value().voice, "");
  EXPECT_EQ(FindDialogLine(subtitles, 32, Sex::kFemale).value().voice, "sc_32");
  EXPECT_EQ(FindDialogLine(subtitles, 275, Sex::kMale).value().voice, "sc_275");
  for (const int id : {0, 276}) EXPECT_EQ(FindDialogLine(subtitles, id, Sex::kMale), std::nullopt);
}

TEST(Help, SearchMatchesWholeKeywordsLiteralOrLocalized) {
  // A bar separates keywords, and the blank before "mount" must be trimmed for the query to find
  // it. The bar at the end leaves an empty last piece, which the empty query below must not match.
  const TextTable texts = OneText(ShippedRow("Search_list", 3).Text("keywords"), "Pet| mount|");
  const auto search = [&](std::string_view query) {
    return KeysOf(SearchHelp(Shipped("Search_list"), query, texts));
  };
  EXPECT_THAT(search("K"), ElementsAre(43, 46));
  EXPECT_THAT(search(" vip "), ElementsAre(65));
  EXPECT_THAT(search("Mount"), ElementsAre(3));
  // A query is compared as one keyword and is not split itself: "P|K" finds nothing, although "K"
  // alone finds rows 43 and 46.
  for (const char* query : {"B", "KT", "P|K", ""}) EXPECT_THAT(search(query), IsEmpty()) << query;
}

TEST(Help, PagesBelongToTheirTopic) {
  EXPECT_THAT(KeysOf(HelpPages(Shipped("help_png"), 1)), ElementsAre(101, 102));
  EXPECT_THAT(HelpPages(Shipped("help_png"), 4), IsEmpty());
}

TEST(Help, AdviceAfterDeathGoesByLevel) {
  const Dataset& guides = Shipped("player_deadguide");
  const Row first = ShippedRow("player_deadguide", 1);
  EXPECT_THAT(AdviceAfterDeath(guides, 10),
              ElementsAre(Advice{first.Text("des1"), 308, 0}, Advice{first.Text("des2"), 314, 0},
                          Advice{first.Text("des3"), 306, 0}));
  EXPECT_EQ(AdviceAfterDeath(guides, 11).at(0).type, 1);
  // Every level from 0 to 200 must get its three pieces of advice, so a gap between two level
  // bands would show up here with the level in the message.
  for (int level = 0; level <= 200; ++level) {
    EXPECT_EQ(AdviceAfterDeath(guides, level).size(), 3U) << "level " << level;
  }
  EXPECT_THAT(AdviceAfterDeath(guides, 201), IsEmpty());
}

TEST(Help, MapTipsTakeTurnsWithPausesBetween) {
  const Dataset& tips = Shipped("signal_tips");
  EXPECT_THAT(KeysOf(MapTips(tips, 4)), ElementsAre(27, 28, 29, 30));

  // A turn takes 13 seconds, 3 with the tip and 10 without, so the four tips of map 4 repeat after
  // 52. Second 41 is 2 seconds into the fourth turn, which starts at 39, and shows key 30. Second
  // -52 must show nothing, although its remainder by 52 is 0, the same as at the start.
  const std::pair<int, std::optional<int>> shown[] = {
      {-52, {}}, {0, 27}, {2, 27}, {3, {}}, {12, {}}, {13, 28}, {41, 30}, {51, {}}, {52, 27}};
  for (const auto& [elapsed, key] : shown) {
    EXPECT_EQ(KeyOf(MapTipAt(tips, 4, elapsed)), key) << "at " << elapsed;
  }
  // Neither map has a round of any length, so the lookup has to answer before it takes a remainder
  // by zero.
  EXPECT_EQ(KeyOf(MapTipAt(tips, 101, 0)), std::nullopt);  // its tips have no time
  EXPECT_EQ(KeyOf(MapTipAt(tips, 6, 0)), std::nullopt);    // it has no tips
}

TEST(Colours, OnlySomeRowsHaveOne) {
  // Photo colours are written as six hexadecimal digits, two for each part: {0, 32, 96} is 002060.
  // A row without a colour gives nullopt, which keeps it apart from black.
  EXPECT_EQ(PhotoColour(ShippedRow("photo_image", 9)), (Rgb{0, 32, 96}));
  EXPECT_EQ(PhotoColour(ShippedRow("photo_image", 5)), (Rgb{146, 208, 0}));
  EXPECT_EQ(PhotoColour(ShippedRow("photo_image", 11)), std::nullopt);
  EXPECT_EQ(WarningColour(ShippedRow("warnTips", 14)), (Rgb{255, 0, 0}));
  EXPECT_EQ(WarningColour(ShippedRow("warnTips", 4016)), std::nullopt);
}

// A text table that answers with the reference itself, behind a slash.
std::string Marked(int text_id) { return fmt::format("/@{}", text_id); }

TEST(RandomName, DrawsEveryFilledPartOfTheSexAndNoOther) {
  const Dataset& parts = Shipped("rndname");
  const auto column = [&](std::string_view field) {
    std::set<std::string> filled;
    for (const Row& row : parts) filled.insert(row.Text(field));
    // Blank cells are no names, so they are taken out of the set that the draws have to reach.
    filled.erase("");
    return filled;
  };
  Random random(1);
  for (const auto& [sex, field] : {std::pair{Sex::kMale, "boyname"}, {Sex::kFemale, "girlname"}}) {
    std::set<std::string> firsts;
    std::set<std::string> givens;
    // With 40 rows and an even draw, the chance of missing a given row 1000 times is (39/40)^1000,
    // about 1 in 10^11.
    for (int i = 0; i < 1000; ++i) {
      const std::string name = DrawName(parts, sex, Marked, random).value();
      // Marked puts a slash before each reference, so a name reads "/@a/@b" and splits into "",
      // "@a" and "@b". Pieces 1 and 2 are then the raw field texts and can be compared with the
      // columns. They are views into the name, which has to live until the sets have copied them.
      const std::vector<std::string_view> pieces = base::Split(name, '/');
      firsts.emplace(pieces.at(1));
      givens.emplace(pieces.at(2));
    }
    EXPECT_EQ(firsts, column("firstname"));
    EXPECT_EQ(givens, column(field));
  }
}

TEST(FaultyRows, AreReportedOrFindNothing) {
  // The first p1 is too short, and the second has six characters but ends in a letter that is no
  // hexadecimal digit. The list for colour lacks its third part, and bag lies just above the
  // highest state. Both rows have a first name but no boyname, so a male name must come out as
  // nullopt, not as half a name.
  const Dataset faulty = test::DatasetOf(R"({
    {type = 1, p1 = "2060", colour = {255, 0}, bag = 3, firstname = "A", boyname = ""},
    {type = 1, p1 = "00206G", firstname = "B", boyname = ""},
  })");

  for (const Row& row : faulty) {
    EXPECT_THAT(ErrorOf([&] { PhotoColour(row); }), HasSubstr("six hexadecimal digits"));
  }
  EXPECT_THAT(ErrorOf([&] { WarningColour(*faulty.begin()); }), HasSubstr("{red, green, blue}"));
  EXPECT_THAT(ErrorOf([&] { ElementStateIn(faulty, 1, "bag"); }), HasSubstr("0, 1 or 2"));
  Random random(1);
  EXPECT_EQ(DrawName(faulty, Sex::kMale, Marked, random), std::nullopt);
}

}  // namespace
}  // namespace orvik::game::presentation
