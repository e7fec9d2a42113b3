#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/draw.h"

// The companion girl: her blessings, her lines and her wardrobe.
namespace orvik::game::social {

// From `girlBless`.
std::optional<Row> Blessing(const Dataset& blessings, int type, int level);

// From `girl_talk`: all lines of a kind, or one of them with equal chance.
std::vector<Row> TalkLines(const Dataset& lines, int kind);
std::optional<Row> DrawTalkLine(const Dataset& lines, int kind, Random& random);

// From `girlitem_type`: the open tabs, in display order.
std::vector<Row> OfferedWardrobeTabs(const Dataset& tabs);

// From `girlitem_type`: the tab that lists an ornament kind, open or not.
std::optional<Row> WardrobeTabOf(const Dataset& tabs, int ornament_kind);

}  // namespace orvik::game::social
