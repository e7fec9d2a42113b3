#pragma once

#include <optional>

#include "orvik/game/dataset.h"

// Colours that rows hold as text or as a list.
namespace orvik::game::presentation {

// Each 0 to 255.
struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Of a `photo_image` row; backgrounds and pictures have none. Throws unless a colour is RRGGBB.
std::optional<Rgb> PhotoColour(const Row& decoration);

// Of a `warnTips` row; most warnings have none. Throws unless a colour has three numbers.
std::optional<Rgb> WarningColour(const Row& warning);

}  // namespace orvik::game::presentation
