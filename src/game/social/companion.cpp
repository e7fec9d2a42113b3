/*
 * Finds a companion's blessings and talk lines, and the wardrobe tabs that are open or that show a
 * kind of ornament.
 */
#include "orvik/game/social/companion.h"

#include <algorithm>

#include "orvik/game/select.h"

namespace orvik::game::social {

std::optional<Row> Blessing(const Dataset& blessings, int type, int level) {
  // Type 3 at level 7 has the key 307.
  return FindComposite(blessings, type, 100, level);
}

std::vector<Row> TalkLines(const Dataset& lines, int kind) {
  return Where(lines, "talktype", kind);
}

std::optional<Row> DrawTalkLine(const Dataset& lines, int kind, Random& random) {
  return DrawAny(TalkLines(lines, kind), random);
}

std::vector<Row> OfferedWardrobeTabs(const Dataset& tabs) { return Where(tabs, "open", 1); }

std::optional<Row> WardrobeTabOf(const Dataset& tabs, int ornament_kind) {
  return FindFirst(tabs, [&](const Row& tab) {
    // The field lists several kinds, and the first tab that lists this one wins. `open` is not
    // consulted, so the tab found may be one that is not offered.
    return std::ranges::count(tab.Ints("Ornamty_show"), ornament_kind) > 0;
  });
}

}  // namespace orvik::game::social
