// A minimal host: it owns the script state, offers one service of its own, and reads a dataset from
// both sides. Usage: minimal_host PROJECT-ROOT

#include <exception>
#include <iostream>

#include "orvik/game/growth/experience.h"
#include "orvik/host/services.h"
#include "orvik/lua/call.h"
#include "orvik/modules/modules.h"

namespace {

using orvik::lua::Call;

void Run(const std::string& root) {
  const orvik::lua::State state;  // or your own lua_State, seen through orvik::lua::Context
  orvik::modules::Register(state.raw());
  state.Globals().Set("arg", state.NewList({root}));

  // Scripts reach a host only through globals. Take one from the reference host, and write another.
  orvik::host::InstallDatasetLibrary(state, root + "/Assets/StreamingAssets/Database/Korea");
  const orvik::lua::Module sender(state.NewTable());
  sender.Function("SendRawMessage", [](Call& call) {
    std::cout << "sending message " << call.Int(3) << " for acupoint "
              << call.Table(2).Get("acupointId").AsInteger() << "\n";
  });
  state.Globals().Set("LuaNetProto", sender.table());

  state.Require("Startup");

  const orvik::game::Dataset world_levels(state.Global("DatabaseTool.Load").Call({"world_lv"}));
  std::cout << "world level on day 30: "
            << orvik::game::growth::WorldLevelOn(world_levels, 30).value() << "\n";

  const orvik::lua::Value networker = state.Require("Networker");
  const orvik::lua::Value message = networker.Get("CreateProto").Call({"MSG_U2GS_UpAcupointInfo"});
  message.Set("acupointId", 3);
  networker.Get("SendMessage").Call({message});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: minimal_host PROJECT-ROOT\n";
    return 2;
  }
  try {
    Run(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
