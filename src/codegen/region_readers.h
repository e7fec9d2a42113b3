#pragma once

#include <string>
#include <vector>

namespace orvik::codegen {

struct ReaderCount {
  size_t written = 0;
  size_t unchanged = 0;  // already held what they would have been given
};

// Writes the readers of the named datasets into `code_root`, which is made if need be. Each has all
// fields of its dataset, the key as `id`, and a cache by key. Nothing is written unless every
// dataset gives a class of its own.
ReaderCount WriteReaders(const std::string& region_folder, const std::vector<std::string>& names,
                         const std::string& code_root);

}  // namespace orvik::codegen
