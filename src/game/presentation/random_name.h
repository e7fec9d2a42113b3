#pragma once

#include <optional>
#include <string>

#include "orvik/game/dataset.h"
#include "orvik/game/draw.h"
#include "orvik/game/presentation/sex.h"
#include "orvik/game/text_table.h"

// Random character names.
namespace orvik::game::presentation {

// A first part of `rndname` joined to a boy's or a girl's name, each drawn on its own from the rows
// that have one. Whether the name is taken already is for the caller to find out.
std::optional<std::string> DrawName(const Dataset& parts, Sex sex, const TextTable& texts,
                                    Random& random);

}  // namespace orvik::game::presentation
