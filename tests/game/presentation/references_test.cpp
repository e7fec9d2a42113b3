/*
 * Checks that separate shipped datasets agree with each other where one refers to another by
 * number or repeats its text. Each test reads a number or a name from one dataset and looks up its
 * counterpart with ShippedRow, Column or Find. The GM button test also sends the command lines
 * through ParseGmCommand, so it ties the parser to the data. A failure here usually means that a
 * row was changed in one dataset and not in its counterpart.
 */
#include "orvik/game/presentation/gm_commands.h"
#include "support/shipped.h"

namespace orvik::game::presentation {
namespace {

using test::Shipped;
using test::ShippedRow;
using testing::Contains;

std::string ActivityName(int daily_id) { return ShippedRow("daily", daily_id).Text("daily_name"); }

std::vector<std::string> Column(std::string_view dataset, std::string_view field) {
  std::vector<std::string> texts;
  for (const Row& row : Shipped(dataset)) texts.push_back(row.Text(field));
  return texts;
}

TEST(References, NoticesAndPreviewsCarryTheNameOfTheirActivity) {
  // The two datasets spell the field differently, and the strings must follow the data exactly,
  // "daliyID" included.
  for (const auto& [dataset, field] :
       {std::pair{"news_notice", "daliyID"}, {"nextMenu", "dailyID"}}) {
    for (const Row& row : Shipped(dataset)) {
      // Zero stands for no activity, so such a row has no name to compare.
      if (row.Int(field) == 0) continue;
      EXPECT_EQ(row.Text("name"), ActivityName(row.Int(field))) << dataset << " " << row.key();
    }
  }
}

TEST(References, SceneKindsCarryTheNameOfTheirActivity) {
  for (const auto& [kind, activity] : {std::pair{12, 1}, {8, 16}, {16, 19}, {27, 45}}) {
    EXPECT_EQ(ShippedRow("Menu_hide", kind).Text("desc"), ActivityName(activity)) << kind;
  }
}

TEST(References, ADefenceSkillsWarningShowsItsName) {
  for (const Row& skill : Shipped("protect_effect")) {
    EXPECT_EQ(ShippedRow("warnTips", skill.Int("warntips")).Text("tips2"), skill.Text("name"));
  }
}

TEST(References, BackEndCodesAreNamedAfterTheirFeatures) {
  const auto switch_name = [](int id) {
    return ShippedRow("backend_serverswitch", id).Text("name");
  };
  EXPECT_THAT(Column("shop_list", "shop_name"), Contains(switch_name(11)));
  EXPECT_EQ(switch_name(16), ShippedRow("Menu_hide", 10).Text("desc"));
  for (const int id : {38, 39, 42, 44, 51, 52}) {
    EXPECT_THAT(Column("Search_list", "title"), Contains(switch_name(id)));
  }
  EXPECT_EQ(ShippedRow("backend_changereason", 148).Text("name"),
            ShippedRow("Menu_hide", 13).Text("desc"));
}

TEST(References, GmButtonsIssueKnownWordsAndCurrencies) {
  // With every localized text empty, a button's word can match just the literal words of the
  // dataset.
  const TextTable no_texts = [](int) { return std::string(); };
  for (const Row& button : Shipped("command")) {
    const std::string line = button.Text("cmd");
    const auto command = ParseGmCommand(Shipped("ChatSpecialString"), line, no_texts);
    // The check runs both ways: a button of type 1 must parse as a command, and a button of
    // another type must not.
    EXPECT_EQ(command.has_value(), button.Int("type") == 1) << line;
    if (command && command->word == "&addmoney") {
      // The first argument is a key in the money dataset: "&addmoney 2 99999" needs a row 2 there.
      // A missing or non-numeric argument throws and fails the test as well.
      EXPECT_TRUE(Shipped("money").Find(std::stoi(command->arguments.at(0)))) << line;
    }
  }
}

TEST(References, UndergroundGatherObjectsAreListedResources) {
  std::vector<int> listed;
  for (const Row& entry : Shipped("Accessresources")) {
    if (entry.Int("Type") == 2) listed.push_back(entry.Int("Type_id"));
  }
  for (const int floor : {2315, 2316}) {
    const auto gathered = ShippedRow("UnderCross", floor).IntLists("gatherId", 1);
    // Without this check an empty list would pass, since the loop below would have nothing to
    // compare.
    EXPECT_FALSE(gathered.empty());
    for (const std::vector<int>& entry : gathered) EXPECT_THAT(listed, Contains(entry[0]));
  }
}

}  // namespace
}  // namespace orvik::game::presentation
