#include "orvik/modules/modules.h"

#include "orvik/lua/package.h"
#include "orvik/modules/openers.h"

namespace orvik::modules {

void Register(lua_State* state, const Settings& settings) {
  const lua::Context context(state);
  lua::Preload(context, "Startup", OpenStartup);
  lua::Preload(context, "Orvik", OpenOrvik);
  lua::Preload(context, "EngineFFI",
               [settings](lua::Context thread) { return OpenEngineFfi(thread, settings); });
  lua::Preload(context, "Preload", OpenPreload);
  lua::Preload(context, "LuaBehaviour", OpenLuaBehaviour);
  lua::Preload(context, "DeviceInfo", OpenDeviceInfo);
  lua::Preload(context, "ProjectRoot", OpenProjectRoot);
  lua::Preload(context, "DatabaseTool", OpenDatabaseTool);
  lua::Preload(context, "std.xstr", OpenXstr);
  lua::Preload(context, "std.csv", OpenCsv);
}

}  // namespace orvik::modules
