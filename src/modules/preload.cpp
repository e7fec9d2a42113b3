/*
 * Leaves its result in the global `main`, a routine built from the global `yield` and two steps,
 * and has no module value. The second step calls `Preload` on its first argument.
 */
#include "orvik/lua/call.h"
#include "orvik/modules/openers.h"

namespace orvik::modules {

lua::Value OpenPreload(lua::Context context) {
  const lua::Value take_assets = context.NewFunction([](lua::Call& call) {
    call.Return({call.Global("BrovelKit.Core.AssetManager.sharedInstance")});
  });
  const lua::Value preload_shaders = context.NewFunction([](lua::Call& call) {
    const bool immortal = true;
    call.Argument(1).CallMethod("Preload", {"Shaders/ShaderCollection", immortal});
  });
  context.Globals().Set(
      "main", context.NewRoutine(context.Global("yield"), {take_assets, preload_shaders}));
  return {};
}

}  // namespace orvik::modules
