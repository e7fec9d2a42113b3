#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/text_table.h"

// GM commands, typed or pressed.
namespace orvik::game::presentation {

struct GmCommand {
  std::string word;  // with its "&"
  std::vector<std::string> arguments;
  bool operator==(const GmCommand&) const = default;
};

// Whether `ChatSpecialString` lists the word, in this very case. Where it holds a text reference,
// the word is the localized text.
bool IsGmWord(const Dataset& words, std::string_view word, const TextTable& texts);

// A chat line taken apart at its blanks when it begins with a GM word; nothing for ordinary chat.
std::optional<GmCommand> ParseGmCommand(const Dataset& words, std::string_view line,
                                        const TextTable& texts);

// The rows of `command` on a page of the GM panel.
std::vector<Row> GmButtons(const Dataset& buttons, int page);

}  // namespace orvik::game::presentation
