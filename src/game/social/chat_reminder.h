#pragma once

#include <functional>
#include <string>

#include "orvik/game/dataset.h"

namespace orvik::game::social {

// The word of a row of `talkRemind`: what `localize` answers for its text id, or else the literal.
// Throws for a value that starts like a text reference but is none.
std::string ReminderWord(const Row& reminder, const std::function<std::string(int)>& localize);

}  // namespace orvik::game::social
