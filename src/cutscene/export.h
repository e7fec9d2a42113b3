#pragma once

#include <cstddef>
#include <string>

#include "orvik/cutscene/warn.h"

namespace orvik::cutscene {

// Writes a sequence file into `folder` for each suffix that has a source below `sources`, and
// answers their number. A finished "Sequence_<suffix>.lua" is checked and copied; failing that, a
// stand-in is staged from the description "<suffix>.lua". If any source is faulty, nothing is
// written.
size_t ExportSequences(const std::string& sources, const std::string& folder, const Warn& warn);

}  // namespace orvik::cutscene
