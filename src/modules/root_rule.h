#pragma once

#include <optional>
#include <string>

#include "orvik/base/project_folders.h"
#include "orvik/lua/context.h"

namespace orvik::modules {

// Where the project root may come from, the strongest first. A path is cut after its first
// "Client", and is no clue without one; the argument counts whole.
struct RootClues {
  std::optional<std::string> argument;
  std::string script_path;
  std::string current_folder;
};

// The clues of a running script: its `arg` and, outside a host, the current folder, which is
// printed.
RootClues GatherRootClues(lua::Context context);

// "L:/Client" when no clue tells.
base::ProjectFolders ChooseRoot(const RootClues& clues);

// Empty when the system cannot tell.
std::string CurrentFolder();

}  // namespace orvik::modules
