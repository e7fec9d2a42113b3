/*
 * Requires DatabaseTool, then Orvik, sets each as a global of its own name, and has no module
 * value.
 */
#include "orvik/modules/openers.h"

namespace orvik::modules {

lua::Value OpenStartup(lua::Context context) {
  context.Print("Lua startup begin...");
  context.Globals().Set("DatabaseTool", context.Require("DatabaseTool"));
  context.Globals().Set("Orvik", context.Require("Orvik"));
  context.Print("Lua startup end.");
  return {};
}

}  // namespace orvik::modules
