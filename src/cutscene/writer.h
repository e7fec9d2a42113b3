#pragma once

#include <string>

#include "orvik/cutscene/sequence.h"

namespace orvik::cutscene {

// The text of a sequence file: fields in alphabetical order, two decimals at most and
// defaults left out. Throws base::Error for what the format cannot hold: a number that is
// not finite, or a text with a double quote, a backslash or a control character.
std::string WriteSequence(const CutsceneSequence& sequence);

}  // namespace orvik::cutscene
