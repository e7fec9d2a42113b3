#pragma once

#include <optional>
#include <string_view>

#include "orvik/game/dataset.h"

// How strong a device is.
namespace orvik::game::presentation {

// 0 (weakest) to 3, from `deviceEvaluate`: the rating of the model, or else that of its graphics
// processor. Names are compared whole and by case.
std::optional<int> RateDevice(const Dataset& ratings, std::string_view model,
                              std::string_view graphics_processor);

}  // namespace orvik::game::presentation
