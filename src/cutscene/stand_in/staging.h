#pragma once

#include <string_view>

#include "orvik/cutscene/sequence.h"
#include "orvik/cutscene/stand_in/description.h"

namespace orvik::cutscene::stand_in {

// The placeholder sequence for a description. Throws base::Error for a description that
// contradicts itself, such as a shot of somebody who is not in the cast.
CutsceneSequence StageSequence(const Description& description, std::string_view suffix);

// The three steps of StageSequence, in their order.
struct Draft;
void StageShots(Draft& draft);
void StageCast(Draft& draft);
void StageEvents(Draft& draft);

}  // namespace orvik::cutscene::stand_in
