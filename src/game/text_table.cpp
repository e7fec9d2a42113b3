/*
 * Turns a text field into what the player reads, asking the table only for references.
 */
#include "orvik/game/text_table.h"

#include "orvik/game/values.h"

namespace orvik::game {

std::string Localized(const Row& row, std::string_view field, const TextTable& texts) {
  const std::string text = row.Text(field);
  const std::optional<int> id = TextId(text);
  return id ? texts(*id) : text;
}

}  // namespace orvik::game
