/*
 * Collects the clues about the project root and picks one. The two steps are separate functions,
 * so a caller can change the clues in between, as OpenProjectRoot does.
 */
#include "orvik/modules/root_rule.h"

#include <filesystem>

#include "orvik/base/bytes.h"

namespace orvik::modules {

RootClues GatherRootClues(lua::Context context) {
  RootClues clues;
  if (!context.Global("LuaTinker")) {
    clues.current_folder = CurrentFolder();
    context.Print("cd: " + clues.current_folder);
  }
  if (const lua::Value arguments = context.Global("arg"); arguments.IsTable()) {
    if (const lua::Value first = arguments.Get(1)) clues.argument = first.ToText();
    if (const lua::Value script = arguments.Get(0)) clues.script_path = script.ToText();
  }
  return clues;
}

base::ProjectFolders ChooseRoot(const RootClues& clues) {
  constexpr std::string_view kMarker = "Client";
  std::string root = "L:/Client";
  // The later path wins, so the script path overrides the current folder: D:/a/Client/Lua gives
  // D:/a/Client.
  for (const std::string& path : {clues.current_folder, clues.script_path}) {
    const size_t marker = path.find(kMarker);
    if (marker != std::string::npos) root = path.substr(0, marker + kMarker.size());
  }
  return {base::ReplaceAll(clues.argument.value_or(root), '\\', "/")};
}

std::string CurrentFolder() {
  // With an error code the call does not throw for a failed lookup, and the path comes back empty.
  std::error_code ignored;
  return std::filesystem::current_path(ignored).string();
}

}  // namespace orvik::modules
