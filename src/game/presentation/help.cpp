/*
 * Serves help entries, pages, death advice and map tips from their tables. Search brings the query
 * and the stored keywords to the same form before comparing them. The tip on screen is worked out
 * from the elapsed time alone, by finding its place within one round of the map's tips.
 */
#include "orvik/game/presentation/help.h"

#include <algorithm>

#include "orvik/base/bytes.h"
#include "orvik/game/select.h"
#include "orvik/game/values.h"

namespace orvik::game::presentation {
namespace {

constexpr int kAdviceSlots = 3;

std::string SearchForm(std::string_view word) { return base::AsciiLower(base::Strip(word)); }

// A tip's time on screen and the pause after it.
lua::Integer TurnLength(const Row& tip) {
  return tip.Long("signal_tips_show") + tip.Long("signal_tips_cd");
}

}  // namespace

std::vector<Row> SearchHelp(const Dataset& entries, std::string_view query,
                            const TextTable& texts) {
  const std::string wanted = SearchForm(query);
  // Without this, a query of blanks would match an entry with an empty keyword, as in "a||b".
  if (wanted.empty()) return {};
  return Filter(entries, [&](const Row& entry) {
    // Held in a local because the pieces that are split off are views into it.
    const std::string keywords = Localized(entry, "keywords", texts);
    return std::ranges::any_of(base::Split(keywords, '|'),
                               [&](std::string_view word) { return SearchForm(word) == wanted; });
  });
}

std::vector<Row> HelpPages(const Dataset& pages, int topic) { return Where(pages, "type", topic); }

std::vector<Advice> AdviceAfterDeath(const Dataset& guides, int level) {
  const std::optional<Row> guide = FindBand(guides, {"minlevel", "maxlevel"}, level);
  if (!guide) return {};
  std::vector<Advice> advice;
  for (int slot = 1; slot <= kAdviceSlots; ++slot) {
    advice.push_back({guide->Text(NumberedField("des#", slot)),
                      guide->Int(NumberedField("icon#", slot)),
                      guide->Int(NumberedField("type#", slot))});
  }
  return advice;
}

std::vector<Row> MapTips(const Dataset& tips, int map) { return Where(tips, "map", map); }

std::optional<Row> MapTipAt(const Dataset& tips, int map, int elapsed) {
  const std::vector<Row> turns = MapTips(tips, map);
  lua::Integer round = 0;
  for (const Row& tip : turns) round += TurnLength(tip);
  // A round of length 0 must be turned away here, before it becomes the divisor below.
  if (elapsed < 0 || round <= 0) return std::nullopt;

  // Take two tips, one shown for 5 with a pause of 2, the other shown for 3 without a pause: a
  // round is 10. An elapsed 18 becomes 8, is past the first turn of 7, and lands at 1 in the
  // second tip.
  lua::Integer into_turn = elapsed % round;
  for (const Row& tip : turns) {
    // A pause drives `into_turn` below 0: in that example an elapsed 16 becomes 6, then -1. The
    // lower bound keeps the next tip from showing early.
    if (into_turn >= 0 && into_turn < tip.Int("signal_tips_show")) return tip;
    into_turn -= TurnLength(tip);
  }
  return std::nullopt;
}

}  // namespace orvik::game::presentation
