/*
 * Reads a reminder's word through the text table, so a reference becomes localized text.
 */
#include "orvik/game/social/chat_reminder.h"

namespace orvik::game::social {

std::string ReminderWord(const Row& reminder, const TextTable& texts) {
  return Localized(reminder, "talkRemind", texts);
}

}  // namespace orvik::game::social
