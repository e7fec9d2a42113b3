/*
 * Chooses the packs on sale by world level, server day or schedule day, and decodes what a pack
 * row holds and how it is shown.
 */
#include "orvik/game/economy/sales.h"

#include "orvik/game/select.h"

namespace orvik::game::economy {

std::vector<Row> FlashSalePacks(const Dataset& packs, int world_level) {
  constexpr Band kWorldLevels{"worldLvMin", "worldLvMax"};
  const std::vector<Row> on_sale = AllInBand(packs, kWorldLevels, world_level);
  if (on_sale.empty()) return {};
  // With bands 1 to 100 and 100 to 200, level 100 matches both, and the first row's low bound of 1
  // leaves only the first band. That is the lower one as long as the rows are in ascending band
  // order.
  return Where(on_sale, kWorldLevels.low, on_sale.front().Int(kWorldLevels.low));
}

std::vector<Row> GoldSalePacks(const Dataset& schedule, const Dataset& packs, int server_day) {
  const std::optional<Row> day = schedule.Find(server_day);
  // Group 0 marks a day without a sale.
  if (!day || day->Int("reward_group") == 0) return {};
  return Where(packs, "reward_group", day->Int("reward_group"));
}

std::vector<PackItem> PackContents(const Row& pack) {
  std::vector<PackItem> items;
  // An entry holds item, number, bound flag and featured flag.
  for (const auto& entry : pack.IntLists("goods_ID", 4)) {
    items.push_back({{entry[0], entry[1], entry[2] != 0}, entry[3] != 0});
  }
  return items;
}

PackModel ModelOfPack(const Row& pack) {
  std::string prefab = pack.Text("model");
  if (!prefab.empty()) return prefab;
  const std::vector<std::vector<int>> items = pack.IntLists("model_type", 1);
  // Reached only without a prefab, which has priority. The return below relies on Fail not coming
  // back when the list is empty.
  if (items.empty() || items[0][0] == 0) {
    pack.Fail("model_type", "a pack without a model must name an item");
  }
  return items[0][0];
}

std::vector<Row> DailyPacks(const Dataset& packs, int schedule, int day) {
  return Where(Where(packs, "type", schedule), "day", day);
}

}  // namespace orvik::game::economy
