/*
 * Exercises the basic row selection, weighted draws and field readers on a small Lua table written
 * here, so the results do not depend on shipped data. The fixture parses and finishes that table
 * anew for each test, and the tests pass its rows to the selectors, draws and readers. The three
 * rows are built for the edges: a negative key, touching bands, a zero weight, an empty slot and
 * fields that cannot be read.
 */
#include <array>

#include "orvik/dataset/file_reader.h"
#include "orvik/dataset/rows.h"
#include "orvik/game/draw.h"
#include "orvik/game/select.h"
#include "orvik/game/values.h"
#include "support/errors.h"
#include "support/shipped.h"

namespace orvik::game {
namespace {

using test::ErrorOf;
using test::KeyOf;
using test::KeysOf;
using testing::ElementsAre;

constexpr std::string_view kPrizes = R"(local prizes = {
  [7] = {low = 1, high = 10, weight = 0, item1 = 5, num1 = 2, item2 = 0, num2 = 0, item3 = 6, num3 = 1},
  [-1] = {low = 10, high = 20, weight = 3, odds = {{8, 0}, {9, 4}}, short = {{1}}, name = "x"},
  [9] = {low = 30, high = 30, weight = 1, big = 4000000000},
}
return prizes)";

class Primitives : public testing::Test {
 protected:
  Dataset Load() const {
    const lua::Value table = dataset::ParseDatasetFile(state, kPrizes, "prizes.lua");
    dataset::FinishDataset(table, "prizes", "prizes.lua");
    return Dataset(table);
  }

  // Members are initialized in the order of their declaration, and Load parses with the state, so
  // the state has to stand before the prizes.
  const lua::State state;
  const Dataset prizes = Load();
};

TEST_F(Primitives, BandsIncludeBothEndsAndMayOverlapOrLeaveGaps) {
  const Band band{"low", "high"};
  EXPECT_EQ(KeyOf(FindBand(prizes, band, 1)), 7);
  // The value 10 ends the band of row 7 and begins that of row -1, so both answer, in key order.
  // 21 falls into the gap before 30, a band of a single value.
  EXPECT_THAT(KeysOf(AllInBand(prizes, band, 10)), ElementsAre(-1, 7));
  EXPECT_EQ(KeyOf(FindBand(prizes, band, 21)), std::nullopt);
  EXPECT_EQ(KeyOf(FindBand(prizes, band, 30)), 9);
}

TEST_F(Primitives, ThresholdsGoByValueNotByKey) {
  EXPECT_EQ(KeyOf(HighestReached(prizes, "low", 0)), std::nullopt);
  EXPECT_EQ(KeyOf(HighestReached(prizes, "low", 9)), 7);
  // Row -1 has the higher threshold, 10, but the lower key. Taking the last key reached would give
  // 7.
  EXPECT_EQ(KeyOf(HighestReached(prizes, "low", 10)), -1);
}

TEST_F(Primitives, ACompositeKeyNeverSpillsIntoAnotherGroup) {
  // The key is group * 4 + member, so 1 * 4 + 3 finds row 7. The next two calls also add up to 7,
  // as 0 * 4 + 7 and 2 * 4 - 1, but their members lie outside 0 to 3 and must find nothing.
  EXPECT_EQ(KeyOf(FindComposite(prizes, 1, 4, 3)), 7);
  EXPECT_EQ(KeyOf(FindComposite(prizes, 0, 4, 7)), std::nullopt);
  EXPECT_EQ(KeyOf(FindComposite(prizes, 2, 4, -1)), std::nullopt);
  EXPECT_EQ(KeyOf(FindComposite(prizes, (1 << 30) + 1, 4, 3)), std::nullopt);  // 7 in 32 bits
}

TEST_F(Primitives, DrawsFollowTheWeights) {
  Random random(1);
  std::map<int, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[DrawRow(prizes, "weight", random)->key()];
  EXPECT_EQ(drawn[7], 0);
  // Weight 3 of a total of 4 makes 3000 of 4000 draws. The standard deviation is about 27, so a
  // margin of 120 leaves room for chance but not for a wrong weight.
  EXPECT_NEAR(drawn[-1], 3000, 120);
  EXPECT_EQ(DrawId(*prizes.Find(-1), "odds", random), 9);
  // No weight here is above zero, so there is nothing to draw.
  EXPECT_EQ(DrawIndex(std::array{0, -5}, random), std::nullopt);
  for (int i = 0; i < 30000; ++i) ASSERT_TRUE(DrawChance(10000, random) && !DrawChance(0, random));
}

TEST_F(Primitives, SlotsGoOnPastAnEmptyOne) {
  // The second slot holds item 0 and is skipped, and the search goes on to the third. Running out
  // of numbered fields ends the list quietly, but a row without even the first one is an error, as
  // "gift1" shows in the next test.
  EXPECT_THAT(ItemSlots(*prizes.Find(7), "item#", "num#"),
              ElementsAre(ItemCount{5, 2}, ItemCount{6, 1}));
}

TEST_F(Primitives, ABadFieldIsNamedWithItsDatasetAndKey) {
  const Row row = *prizes.Find(-1);
  EXPECT_EQ(ErrorOf([&] { row.Int("name"); }),
            "prizes[-1].name: expected a whole number, got string");
  EXPECT_EQ(ErrorOf([&] { ItemSlots(row, "gift#", "num#"); }), "prizes[-1].gift1: no such field");
  EXPECT_EQ(ErrorOf([&] { ItemList(row, "short"); }),
            "prizes[-1].short: expected 2 elements in an entry, got 1");
  EXPECT_EQ(ErrorOf([&] { prizes.Find(9)->Int("big"); }),
            "prizes[9].big: 4000000000 does not fit 32 bits");
}

}  // namespace
}  // namespace orvik::game
