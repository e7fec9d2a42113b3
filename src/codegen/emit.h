#pragma once

#include <string>

#include "orvik/codegen/reader.h"

namespace orvik::codegen {

// The C# source of the class, for both script runtimes.
std::string EmitReader(const Reader& reader);

// Where that source belongs.
std::string ReaderFile(const std::string& code_root, const Reader& reader);

}  // namespace orvik::codegen
