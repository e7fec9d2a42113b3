#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "orvik/game/dataset.h"

// The main screen, its notice board and its previews.
namespace orvik::game::presentation {

enum class ElementState { kShown = 0, kHidden = 1, kAlternate = 2 };

// From `Menu_hide`. Nothing for an unknown scene kind; throws for an unknown element.
std::optional<ElementState> ElementStateIn(const Dataset& scenes, int scene_kind,
                                           std::string_view element);

// The rows of `news_notice` as the board lists them.
std::vector<Row> NoticesInOrder(const Dataset& notices);

// The rows of `nextMenu` that a player of that level is shown, those already open included.
std::vector<Row> PreviewsAt(const Dataset& previews, int level);

}  // namespace orvik::game::presentation
