#pragma once

#include "orvik/lua/context.h"

namespace orvik::net {

enum class Lists {
  kEmpty,
  kOneElement,  // for a template that shows what the elements look like
};

// A new message with every field of `definition` at its starting value; one without fields when
// the definition's `fields` text is missing or does not add up. Throws when building would not end
// because a definition encloses itself, which it may do through a list that stays empty.
lua::Value BuildMessage(const lua::Value& definition, Lists lists);

}  // namespace orvik::net
