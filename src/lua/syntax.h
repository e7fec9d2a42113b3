#pragma once

#include <string_view>

namespace orvik::lua {

bool IsKeyword(std::string_view word);

// Whether the text can stand bare as a variable or a field: an identifier and no key word.
bool IsName(std::string_view text);

}  // namespace orvik::lua
