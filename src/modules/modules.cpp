/*
 * Ties each script module name to the function that opens it, so that `require` can find it later.
 * Names that this library owns go through Preload, while the message topics and the signature
 * table go through AddFallback, which leaves room for the game's own modules.
 */
#include "orvik/modules/modules.h"

#include "orvik/lua/package.h"
#include "orvik/modules/openers.h"
#include "orvik/net/built_in_messages.h"
#include "orvik/net/catalogue.h"
#include "orvik/net/topics.h"

namespace orvik::modules {

void Register(lua_State* state, const Settings& settings) {
  const lua::Context context(state);
  lua::Preload(context, "Startup", OpenStartup);
  lua::Preload(context, "Orvik", OpenOrvik);
  // The lambda copies `settings`, since it runs at the first `require`, when the caller's object
  // may be gone.
  lua::Preload(context, "EngineFFI",
               [settings](lua::Context thread) { return OpenEngineFfi(thread, settings); });
  lua::Preload(context, "Preload", OpenPreload);
  lua::Preload(context, "LuaBehaviour", OpenLuaBehaviour);
  lua::Preload(context, "DeviceInfo", OpenDeviceInfo);
  lua::Preload(context, "ProjectRoot", OpenProjectRoot);
  lua::Preload(context, "DatabaseTool", OpenDatabaseTool);
  lua::Preload(context, net::kCatalogueModule, net::LoadCatalogue);
  lua::Preload(context, "NetMsgHook", OpenNetMsgHook);
  lua::Preload(context, "Networker", OpenNetworker);
  lua::Preload(context, "std.xstr", OpenXstr);
  lua::Preload(context, "std.csv", OpenCsv);
  // `require` looks names up as written, so the dotted and the slashed spelling each need an
  // entry.
  lua::Preload(context, "Cutscene.base.CutsceneUtils", OpenCutsceneUtils);
  lua::Preload(context, "Cutscene/base/CutsceneUtils", OpenCutsceneUtils);

  // These belong to the game, and only stand in until it brings its own.
  for (const std::string_view topic : net::TopicModules()) {
    lua::AddFallback(context, topic,
                     [topic](lua::Context thread) { return net::NewStandInTopic(thread, topic); });
  }
  lua::AddFallback(context, kSignatureModule,
                   [](lua::Context thread) { return thread.NewTable(); });
}

}  // namespace orvik::modules
