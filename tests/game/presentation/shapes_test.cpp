#include "support/dataset_shapes.h"
#include "support/shipped.h"

namespace orvik::game::presentation {
namespace {

using testing::Each;
using testing::Ge;
using testing::Gt;
using testing::SizeIs;

// Rows, first and last key, shared tables, and the rows that stand under several keys with the
// number of those keys.
constexpr test::DatasetShape kShapes[] = {
    {"Menu_hide", 32, 1, 99, 1, 1, 2},  // 98 and 99
    {"news_notice", 21, 0, 21, 0},
    {"nextMenu", 10, 1, 10, 1},  // the default `item1`
    {"openmenu", 2, 5400, 14400, 0},
    {"setting", 3, 1, 3, 0},
    {"bloom", 4, 1, 4, 0},
    {"camera_posteffect", 9, 1, 9, 0},
    {"camera_shake", 24, 1, 115, 5, 5, 15},
    {"camera_zoom", 16, 1, 16, 0},
    {"deviceEvaluate", 56, 1, 1041, 0},
    {"ChatSpecialString", 199, 1, 199, 0},
    {"command", 78, 1, 78, 0},
    {"backend_changereason", 343, -4, 339, 4, 4, 8},
    {"backend_serverswitch", 57, 1, 58, 0},
    {"subtitle", 275, 1, 275, 1, 1, 2},  // the dialog lines reach row 275; the blank line
    {"strref", 11, 0, 10, 0},
    {"talktoplayer", 39, 1, 39, 3, 3, 7},
    {"titleshow", 16, 1, 16, 0},
    {"show3", 5, 1, 5, 0},
    {"warnTips", 35, 1, 4020, 2},  // the red colour and the default, none
    {"Search_list", 67, 1, 67, 0},
    {"help_png", 6, 101, 302, 0},
    {"item_useVFX", 2, 4001, 8400000, 1, 1, 2},
    {"player_deadguide", 13, 1, 13, 0},
    {"signal_tips", 37, 1, 37, 0},
    {"SoundCfg", 51, 1, 51, 0},
    {"color", 34, 1, 34, 1, 1, 25},  // black
    {"chat_sprite", 6, 1, 7, 0},
    {"photo_image", 21, 1, 21, 0},
    {"rndname", 40, 1, 40, 0},
    {"roleface", 1, 100, 100, 0},
    {"Accessresources", 24, 100, 302, 0},
};

TEST(Shapes, EveryPresentationDatasetHasItsRowsAndItsSharing) {
  test::ExpectShapes("presentation", kShapes);
}

// The lines that the game gives are all spoken; only lines after them may be blank.
TEST(Shapes, BlankSubtitlesComeAfterTheGivenLines) {
  const std::string blank = test::ShippedRow("subtitle", 100).Text("sub");
  std::vector<int> blanks;
  for (const Row& line : test::Shipped("subtitle")) {
    if (line.Text("sub") == blank) blanks.push_back(line.key());
  }
  EXPECT_THAT(blanks, SizeIs(Ge(2)));
  EXPECT_THAT(blanks, Each(Gt(31)));
}

}  // namespace
}  // namespace orvik::game::presentation
