/*
 * Creates a uniquely named temporary folder and deletes it with its contents at destruction.
 */
#include "support/scratch.h"

#include <cstdlib>
#include <filesystem>

#include "orvik/base/error.h"

namespace orvik::test {

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "orvik-XXXXXX") {
  // mkdtemp overwrites the X characters in place, so path_ then holds the real name.
  if (mkdtemp(path_.data()) == nullptr) throw base::Error("cannot make {}", path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing from the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace orvik::test
