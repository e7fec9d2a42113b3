/*
 * Defines global default handlers for behaviour events; most just print their own name.
 */
#include "orvik/lua/call.h"
#include "orvik/modules/openers.h"

namespace orvik::modules {

lua::Value OpenLuaBehaviour(lua::Context context) {
  context.Print("LuaBehaviour.lua loaded.");
  const lua::Module globals(context.Globals());
  for (const char* event : {"Awake", "Start", "OnEnable", "OnDisable", "OnDestroy"}) {
    // Capturing the bare pointer is enough, as string literals last for the whole program.
    globals.Function(event, [event](lua::Call& call) { call.Print(event); });
  }
  // Does nothing, not even print.
  globals.Function("Update", [](lua::Call&) {});
  return {};
}

}  // namespace orvik::modules
