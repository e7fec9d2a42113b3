#pragma once

#include <string_view>

#include "orvik/lua/context.h"
#include "orvik/modules/modules.h"

// The bodies of the script modules. Each answers the module's value, or nil when it has none.
namespace orvik::modules {

inline constexpr std::string_view kSignatureModule = "Net.ProtocalSignature";

lua::Value OpenStartup(lua::Context context);
lua::Value OpenOrvik(lua::Context context);
lua::Value OpenEngineFfi(lua::Context context, const Settings& settings);
lua::Value OpenPreload(lua::Context context);
lua::Value OpenLuaBehaviour(lua::Context context);
lua::Value OpenDeviceInfo(lua::Context context);
lua::Value OpenProjectRoot(lua::Context context);
lua::Value OpenDatabaseTool(lua::Context context);
lua::Value OpenNetMsgHook(lua::Context context);
lua::Value OpenNetworker(lua::Context context);
lua::Value OpenXstr(lua::Context context);
lua::Value OpenCsv(lua::Context context);
lua::Value OpenCutsceneUtils(lua::Context context);

}  // namespace orvik::modules
