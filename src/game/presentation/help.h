#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/text_table.h"

// Help entries, advice and map tips.
namespace orvik::game::presentation {

// The rows of `Search_list` that have `query` as one whole keyword, ASCII case and surrounding
// white space aside. An empty query finds nothing.
std::vector<Row> SearchHelp(const Dataset& entries, std::string_view query, const TextTable& texts);

// The rows of `help_png` for a topic, first page first.
std::vector<Row> HelpPages(const Dataset& pages, int topic);

struct Advice {
  std::string text;  // a text reference
  int icon = 0;
  int type = 0;
  bool operator==(const Advice&) const = default;
};

// The three pieces of `player_deadguide` in slot order; none for a level outside every band.
std::vector<Advice> AdviceAfterDeath(const Dataset& guides, int level);

// The rows of `signal_tips` for a map.
std::vector<Row> MapTips(const Dataset& tips, int map);

// The tip on screen `elapsed` after the first appeared, in the unit of `signal_tips_show`. The tips
// take turns and start over; there is none during a pause, nor on a map whose times are all 0.
std::optional<Row> MapTipAt(const Dataset& tips, int map, int elapsed);

}  // namespace orvik::game::presentation
