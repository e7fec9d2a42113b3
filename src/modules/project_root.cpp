/*
 * Picks the project root from the first script argument or, failing that, the current folder, then
 * prints it with the script and dataset folders derived from it and returns the three as a record.
 */
#include "orvik/modules/openers.h"
#include "orvik/modules/root_rule.h"

namespace orvik::modules {

lua::Value OpenProjectRoot(lua::Context context) {
  RootClues clues = GatherRootClues(context);
  clues.script_path.clear();  // only the dataset tool goes by where its script lies
  const base::ProjectFolders folders = ChooseRoot(clues);
  context.Print("project root: " + folders.root);
  context.Print("lua root: " + folders.Scripts());
  context.Print("database root: " + folders.Datasets());
  return context.NewRecord({{"Path", folders.root},
                            {"LuaRoot", folders.Scripts()},
                            {"DatabaseRoot", folders.Datasets()}});
}

}  // namespace orvik::modules
