#include <climits>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "orvik/base/project_folders.h"
#include "support/dataset_shapes.h"
#include "support/shipped.h"

namespace orvik::game::modes {
namespace {

// Where the game leaves the number of shared tables open.
constexpr std::nullopt_t kOpen = std::nullopt;

// Rows, first and last key, shared tables, and the rows that stand under several keys with the
// number of those keys.
constexpr test::DatasetShape kShapes[] = {
    {"daily", 55, 1, 55, kOpen},  // up to the last activity that other datasets name
    {"daily_Group", 22, 4001, 43001, kOpen},
    {"daily_reward", 8, 1, 12, kOpen},
    // 190 named and 112 in __rt; among them the rows of the paired blocks 11 to 20.
    {"achievement", 394, 1, 2028, 302, 132, 278},
    {"achievementDaily", 20, 1, 20, kOpen},
    {"achievementStar", 20, 1, 20, kOpen},
    {"arena", 9, 1, 9, kOpen},
    {"arena_point", 13, 1, 13, kOpen},
    {"arena_refresh", 20, 1, 20, kOpen, 3, 16},
    {"crossArena", 26, 1001, 6005, kOpen},
    {"crossArenaScore", 96, 1011001, 3020051, kOpen},  // a rank and a place reward of three sets
    {"crossArenaGlory", 30, 1001, 3010, kOpen},        // three sets of ten steps
    {"crossArenaTask", 14, 1002, 4004, kOpen},
    {"crossArenaRobot", 25, 1, 25, kOpen},
    {"UnderCross", 6, 2311, 2316, kOpen},
    {"Underground", 6, 2251, 2256, kOpen},
    {"UnderCrossKillNotice", 9, 1, 9, kOpen},
    {"UndergroundKillNotice", 9, 1, 9, kOpen},
    {"UnderCross_buff", 100, 1, 100, 5, 5, 100},  // a row for each buff level
    {"Underground_buff", 60, 1, 60, 5, 5, 60},
    {"UnderCross_task", 38, 1, 38, kOpen},
    {"Underground_task", 41, 1, 41, kOpen},
    {"car", 48, 1, 48, kOpen},
    {"camp_fighttarget", 15, 1, 15, kOpen},
    {"camp_findnpc", 10, 11, 25, kOpen},
    // The wage lists for j = 5 to 24, and {3, 50}, which level 9 also holds among its attributes.
    {"camp_infromation", 48, 1, 48, 21},
    {"camp_protect_dart", 40, 1001, 2020, kOpen},
    {"camp_rew", 6, 2, 7, kOpen},
    {"Blood_fight_buff", 59, 1001, 7002, kOpen},
    {"Blood_fight_monster", 31, 2001, 3008, kOpen},
    {"Blood_fight_buff_refr", 22, 1, 22, kOpen},
    {"Chaosbattle_Dayreward", 5, 1, 5, kOpen},
    {"Chaosbattle_Weekreward", 50, 1, 50, kOpen},
    {"battlefield_eternalDay", 5, 1, 5, kOpen},
    // 160 looks, each under several keys; 8 per-career lists; the empty list of the defaults.
    {"battlefield_single", 510, 43, 12168, 169, 160, 322},
    {"copyProcess", 23, 1, 23, kOpen},
    {"campaign", 1, 1, 1, kOpen},
    {"single_tower_linerew", 4, 1, 4, kOpen},
    {"dreamland", 36, 323101, 323409, kOpen},
    {"singleboss", 4, 1, 4, kOpen},
    {"worldboss_setting", 5, 1, 5, kOpen},
    {"killmonster", 15, 1, 15, kOpen},
    {"killnewmonster", 14, 1, 14, kOpen},
    {"task_master", 26, 1, 26, kOpen},
    {"task_masterexpend", 6, 1, 6, 1, 1, 6},  // six times one row of defaults
    {"taskdescribe", 24, 1, 104, kOpen},
    {"practice", 7, 91, 97, kOpen},
    {"preachEXP_up", 10, 22001, 22010, kOpen},
    {"protect_chiyan", 50, 152101, 152510, 10, 10, 50},  // a row for each level, in five series
    {"protect_effect", 4, 1, 4, kOpen},
    {"running_pigreward", 2, 1, 2, kOpen},
    {"Zombie_BornSite", 2, 1, 2, kOpen},
    {"Zombie_Action", 6, 31120060, 31130180, kOpen},
    {"Zombie_Skill", 9, 1, 9, kOpen},
    {"Zombie_Task", 3, 101, 301, kOpen},
};

TEST(Shapes, EveryPlayModesDatasetHasItsRowsAndItsSharing) { test::ExpectShapes("modes", kShapes); }

TEST(Shapes, TheKeysThatHoldOneRowHoldTheSameTable) {
  const struct {
    std::string_view dataset;
    std::vector<long long> keys;
  } cases[] = {
      {"achievement", {2, 502, 602}},
      {"achievement", {13, 513, 613}},
      {"battlefield_single", {9001, 9021}},
      {"battlefield_single", {9008, 9028}},
  };
  for (const auto& [dataset, keys] : cases) {
    const test::ShippedFile file = test::ShippedFileOf(dataset);
    ASSERT_TRUE(file.shared_row.contains(keys[0])) << dataset << " " << keys[0];
    for (const long long key : keys) {
      EXPECT_EQ(file.shared_row.contains(key) ? file.shared_row.at(key) : "",
                file.shared_row.at(keys[0]))
          << dataset << " " << key;
    }
  }
}

TEST(Shapes, TheLaterCombatantsComeToAbout52Kilobytes) {
  const size_t bytes = test::ShippedFileOf("battlefield_single").RowTextBetween(10015, LLONG_MAX);
  EXPECT_GT(bytes, 50000);
  EXPECT_LT(bytes, 54000);
}

// The shared tables of a built file as text without spaces, each with the tables it names written
// out in place, so that a list reads as its values whether or not its members are shared too.
std::set<std::string> SharedTablesOf(const std::string& name) {
  std::ifstream in(base::ProjectFolders{ORVIK_CLIENT}.Region("Korea") + "/" + name + ".lua");
  static const std::regex start(R"(^(?:local )?(__rt_\d+|__rt\[\d+\]) = (.*)$)");
  static const std::regex reference(R"(__rt_\d+|__rt\[\d+\])");
  std::vector<std::pair<std::string, std::string>> written;  // in the file's order
  std::string line;
  std::smatch match;
  bool inside = false;
  while (std::getline(in, line)) {
    if (std::regex_match(line, match, start)) {
      written.emplace_back(match[1], "");
      line = match[2];
      inside = true;
    } else if (!line.empty() && line[0] != '\t' && line[0] != '}' && line[0] != '{') {
      inside = false;
    }
    if (!inside) continue;
    for (const char c : line) {
      if (c != '\t' && c != ' ') written.back().second += c;
    }
  }
  std::map<std::string, std::string> by_name;
  std::set<std::string> texts;
  for (const auto& [table, text] : written) {
    std::string out;  // a table names only tables written before it
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
      out.append(from, (*it)[0].first).append(by_name.at(it->str()));
      from = (*it)[0].second;
    }
    out.append(from, text.cend());
    texts.insert(out);
    by_name[table] = std::move(out);
  }
  return texts;
}

TEST(Shapes, TheActivityWindowsAreSharedAsListedAndEachQuarterHourOnItsOwn) {
  std::set<std::string> expected = {
      "{{1200,1230}}",
      "{{1185,1200}}",
      "{{1200,1220}}",
      "{{1080,1380}}",
      "{{700,720},{1060,1080}}",
      "{{0,1430}}",
      "{{720,725},{780,785},{840,845},{900,905},{960,965},{1020,1025},{1320,1325},{1380,1385}}"};
  for (int hour = 10; hour <= 23; ++hour) {
    expected.insert("{" + std::to_string(hour * 60) + "," + std::to_string(hour * 60 + 15) + "}");
  }
  const std::set<std::string> shared = SharedTablesOf("daily");
  for (const std::string& windows : expected) EXPECT_TRUE(shared.contains(windows)) << windows;
}

}  // namespace
}  // namespace orvik::game::modes
