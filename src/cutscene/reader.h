#pragma once

#include <string>
#include <string_view>

#include "orvik/cutscene/sequence.h"
#include "orvik/cutscene/warn.h"

namespace orvik::cutscene {

// The sequence in a file's text, which is parsed and never run. A malformed one throws base::Error,
// naming `source` and the line or the field's path. Unknown Types and fields are passed over with a
// warning.
CutsceneSequence ParseSequence(std::string_view text, const std::string& source, const Warn& warn);

// Throws when the sequence would play for more than an hour, naming `source` and `field`.
void RequirePlayable(const CutsceneSequence& sequence, const std::string& source,
                     std::string_view field = "Duration");

inline constexpr std::string_view kSequencePrefix = "Sequence_";

std::string SequenceFile(const std::string& folder, std::string_view suffix);

// Throws "no such sequence" when `folder` has no file for the suffix.
CutsceneSequence ReadSequence(const std::string& folder, std::string_view suffix, const Warn& warn);

}  // namespace orvik::cutscene
