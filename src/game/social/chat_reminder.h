#pragma once

#include <string>

#include "orvik/game/dataset.h"
#include "orvik/game/text_table.h"

// Chat reminders.
namespace orvik::game::social {

// The word of a row of `talkRemind`, as a player would type it.
std::string ReminderWord(const Row& reminder, const TextTable& texts);

}  // namespace orvik::game::social
