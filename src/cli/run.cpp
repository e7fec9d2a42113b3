/*
 * Runs a script in a Lua state of its own, with the modules registered and the script folder added
 * before the call.
 */
#include "orvik/cli/commands.h"
#include "orvik/lua/package.h"
#include "orvik/lua/traceback.h"
#include "orvik/modules/modules.h"
#include "orvik/modules/root_rule.h"

namespace orvik::cli {

// The list must hold at least the script.
void Run(const std::vector<std::string>& command_line) {
  const lua::State state;
  modules::Register(state.raw());

  const std::string& script = command_line.front();
  modules::RootClues clues{.script_path = script, .current_folder = modules::CurrentFolder()};
  // The first argument helps to choose the root and still reaches the script.
  if (command_line.size() > 1) clues.argument = command_line[1];
  lua::AddModuleFolder(state, modules::ChooseRoot(clues).Scripts());

  const lua::Value arg = state.NewTable();
  for (size_t i = 0; i < command_line.size(); ++i) arg.RawSet(i, command_line[i]);
  state.Globals().Set("arg", arg);
  lua::CallWithTraceback(state.CompileFile(script), {command_line.begin() + 1, command_line.end()});
}

}  // namespace orvik::cli
