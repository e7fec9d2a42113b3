/*
 * Opens the `Orvik` module and keeps the global `EngineFFI` in step with the module of that name.
 * Bind runs the bridge's `Load` before it sets the global.
 */
#include "orvik/lua/call.h"
#include "orvik/lua/package.h"
#include "orvik/modules/openers.h"

namespace orvik::modules {
namespace {

constexpr std::string_view kBridge = "EngineFFI";

void Bind(lua::Context context, const lua::Value& bridge) {
  // Without a bridge the global stays as it was: nil after opening, the earlier bridge after
  // ReloadFFI.
  if (!bridge) return;
  bridge.Get("Load").Call();
  context.Globals().Set(kBridge, bridge);
}

}  // namespace

lua::Value OpenOrvik(lua::Context context) {
  context.Require("DatabaseTool");
  context.Globals().Set(kBridge, nullptr);
  Bind(context, context.Require(kBridge));

  const lua::Module module(context.NewTable());
  module.Function("LoadFFI", [](lua::Call& call) {
    if (!call.Global(kBridge)) Bind(call, call.Require(kBridge));
    call.Return({call.Global(kBridge)});
  });
  module.Function("ReloadFFI", [](lua::Call& call) {
    Bind(call, lua::Reload(call, kBridge));
    call.Return({call.Global(kBridge)});
  });
  return module.table();
}

}  // namespace orvik::modules
