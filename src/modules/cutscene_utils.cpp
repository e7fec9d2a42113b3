/*
 * Adds three global functions for scripts, all of which go through one helper to the cutscene
 * player. The player is looked up once, as the module opens, and travels with each function as its
 * first captured value, so a player that appears later is not picked up.
 */
#include "orvik/base/error.h"
#include "orvik/lua/call.h"
#include "orvik/modules/openers.h"

namespace orvik::modules {
namespace {

constexpr int kTestDialog = 11012;

void AskPlayer(const lua::Call& call, std::string_view method, lua::Args args = {}) {
  // An empty player is let through at load and raises an error only here, once a script calls one
  // of the functions.
  const lua::Value player = call.Captured(1);
  if (!player) {
    throw base::Error("{}: there was no cutscene player when CutsceneUtils was loaded", method);
  }
  player.CallMethod(method, args);
}

}  // namespace

lua::Value OpenCutsceneUtils(lua::Context context) {
  context.Print("CutsceneUtils loaded.");
  const lua::Value player =
      context.RequiredGlobal("VeskScene.USCutscene.__static_instance").Get("Instance");

  const lua::Module globals(context.Globals());
  const auto define = [&](std::string_view name, lua::Function body) {
    globals.Function(name, std::move(body), {player});
  };
  define("OpenDialogBox",
         [](lua::Call& call) { AskPlayer(call, "OpenDialogBox", {call.Argument(1)}); });
  define("IdleAllActors", [](lua::Call& call) { AskPlayer(call, "IdleAllActors"); });
  define("OpenDialogBox_Test",
         [](lua::Call& call) { AskPlayer(call, "OpenDialogBox", {kTestDialog}); });
  return {};
}

}  // namespace orvik::modules
