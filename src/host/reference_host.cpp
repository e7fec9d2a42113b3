/*
 * Builds a script state with its host globals and takes it through its life cycle. The constructor
 * only installs things; the startup scripts run in Start, and Stop calls the closing callbacks.
 */
#include "orvik/host/reference_host.h"

#include "orvik/host/services.h"
#include "orvik/lua/package.h"

namespace orvik::host {

// The player is built on the state, which is declared before it and so is made first and destroyed
// last.
ReferenceHost::ReferenceHost(const HostOptions& options)
    : cutscenes_(state_, options.folders, options.region) {
  const base::ProjectFolders& folders = options.folders;
  modules::Register(state_.raw(), options.settings);
  lua::AddModuleFolder(state_, folders.Scripts());

  const lua::Value globals = state_.Globals();
  globals.Set("arg", state_.NewList({folders.root}));
  globals.Set("USE_NATIVE_LUA", options.editor);
  globals.Set("yield", state_.Global("coroutine.yield"));
  InstallClassBinder(state_, {ApplicationClass(options.settings.engine_namespace, options.editor,
                                               folders.Assets()),
                              AssetManagerClass()});
  InstallDeviceFacts(state_);
  InstallDatasetLibrary(state_, folders.Region(options.region));
  InstallNetworkSender(state_);
}

void ReferenceHost::Start() {
  state_.Require("Startup");
  state_.Require("LuaBehaviour");
  Notify("Awake");
  Notify("OnEnable");
  Notify("Start");

  state_.Require("Preload");
  // Looked up only now, so that `Preload` can define it. A `main` that yields twice gets two
  // updates, and none follows the step in which it returns.
  lua::Coroutine preload(state_.RequiredGlobal("main"));
  while (preload.Resume()) Notify("Update");
}

void ReferenceHost::Stop() {
  Notify("OnDisable");
  Notify("OnDestroy");
}

// A callback that no script has set is an error, not a step to skip.
void ReferenceHost::Notify(std::string_view callback) { state_.RequiredGlobal(callback).Call(); }

}  // namespace orvik::host
