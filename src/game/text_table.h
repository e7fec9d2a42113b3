#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "orvik/game/dataset.h"

namespace orvik::game {

// The client's localized texts, by id.
using TextTable = std::function<std::string(int text_id)>;

// A text field as the player reads it: a reference is looked up, any other text stands for itself.
std::string Localized(const Row& row, std::string_view field, const TextTable& texts);

}  // namespace orvik::game
