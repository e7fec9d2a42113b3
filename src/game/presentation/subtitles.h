#pragma once

#include <optional>
#include <string>

#include "orvik/game/dataset.h"
#include "orvik/game/presentation/sex.h"

// Cutscene dialog.
namespace orvik::game::presentation {

struct DialogLine {
  std::string text;   // a text reference
  std::string voice;  // the clip to play; empty for a silent line
  bool operator==(const DialogLine&) const = default;
};

// A line of `subtitle` as a player whose character has that sex sees and hears it.
std::optional<DialogLine> FindDialogLine(const Dataset& subtitles, int subtitle_id, Sex sex);

}  // namespace orvik::game::presentation
