#pragma once

namespace orvik::game::presentation {

// Of a player's character.
enum class Sex { kMale, kFemale };

}  // namespace orvik::game::presentation
