/*
 * Recognises GM commands in chat lines by comparing the first word with the localized words of a
 * table, and lists the panel's buttons by page.
 */
#include "orvik/game/presentation/gm_commands.h"

#include <algorithm>

#include "orvik/base/bytes.h"
#include "orvik/game/select.h"

namespace orvik::game::presentation {

bool IsGmWord(const Dataset& words, std::string_view word, const TextTable& texts) {
  return std::ranges::any_of(words,
                             [&](const Row& row) { return Localized(row, "Gm", texts) == word; });
}

std::optional<GmCommand> ParseGmCommand(const Dataset& words, std::string_view line,
                                        const TextTable& texts) {
  std::vector<std::string_view> parts = base::Split(line, ' ');
  // Repeated, leading or trailing blanks leave empty parts. Without them "&add  5 " has the word
  // "&add" and the single argument "5".
  std::erase(parts, "");
  if (parts.empty() || !IsGmWord(words, parts.front(), texts)) return std::nullopt;
  // The parts are views into `line`; the command copies them into strings and so can outlive it.
  return GmCommand{std::string(parts.front()), {parts.begin() + 1, parts.end()}};
}

std::vector<Row> GmButtons(const Dataset& buttons, int page) {
  return Where(buttons, "page", page);
}

}  // namespace orvik::game::presentation
