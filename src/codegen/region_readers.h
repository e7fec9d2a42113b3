#pragma once

#include <string>
#include <vector>

namespace orvik::codegen {

// Writes the readers of the named datasets into `code_root`, which is made if need be, and answers
// how many. Each has all fields of its dataset, the key as `id`, and a cache by key. Nothing is
// written unless every dataset gives a class of its own.
size_t WriteReaders(const std::string& region_folder, const std::vector<std::string>& names,
                    const std::string& code_root);

}  // namespace orvik::codegen
