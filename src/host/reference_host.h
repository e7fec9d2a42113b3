#pragma once

#include <string>

#include "orvik/base/project_folders.h"
#include "orvik/host/cutscene_player.h"
#include "orvik/lua/context.h"
#include "orvik/modules/modules.h"

namespace orvik::host {

struct HostOptions {
  base::ProjectFolders folders;
  std::string region = "Korea";
  bool editor = false;  // plays the engine's editor, and sets USE_NATIVE_LUA
  modules::Settings settings;
};

// A complete host without an engine: a script state with every module and every host global.
class ReferenceHost {
 public:
  explicit ReferenceHost(const HostOptions& options);

  lua::Context context() const { return state_; }
  CutscenePlayer& cutscenes() { return cutscenes_; }

  // Runs `Startup` and the opening life-cycle callbacks, then a frame for each step of the preload
  // thread until that has ended.
  void Start();

  // Runs the closing life-cycle callbacks.
  void Stop();

 private:
  void Notify(std::string_view callback);

  lua::State state_;
  CutscenePlayer cutscenes_;
};

}  // namespace orvik::host
