/*
 * Reads a festival's panels, gifts and packs from their rows. Panel fields are resolved through
 * the region, which loads the named datasets on the way.
 */
#include "orvik/game/economy/festival.h"

#include "orvik/base/bytes.h"
#include "orvik/dataset/schema.h"
#include "orvik/game/select.h"

namespace orvik::game::economy {
namespace {

// An empty or tagged value is kept as text. Anything else is split at commas, so "a,b" yields two
// datasets in that order. The pointers lead into the region's cache and must not outlive it.
PanelContent Resolve(Region& region, const std::string& value) {
  if (value.empty() || value.starts_with(dataset::kLanguageLeadingTag)) return {value, {}};
  PanelContent content;
  for (const std::string_view name : base::Split(value, ',')) {
    content.datasets.push_back(&region.Get(name));
  }
  return content;
}

}  // namespace

PanelContent PanelSource(Region& region, const Row& panel) {
  return Resolve(region, panel.Text("file"));
}

PanelContent PanelHelp(Region& region, const Row& panel) {
  return Resolve(region, panel.Text("help"));
}

std::vector<ItemCount> FestivalLoginGift(const Dataset& gifts, int kind) {
  return ItemSlots(FindWhere(gifts, "type", kind), "item#", "num#");
}

std::vector<ItemCount> ConsecutiveDayGift(const Dataset& gifts, int kind, int day) {
  return ItemSlots(FindComposite(gifts, kind, 1000, day), "item#", "num#");
}

std::vector<Row> FestivalPacks(const Dataset& packs, int kind) {
  return SortedBy(Where(packs, "type", kind), "index");
}

MoneyAmount FestivalPackPrice(const Row& pack) { return Money(pack, "subtype"); }

}  // namespace orvik::game::economy
