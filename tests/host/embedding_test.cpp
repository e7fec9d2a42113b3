/*
 * Runs two hosts side by side to show that settings and globals stay within one Lua state, then
 * uses a bare state to show that a module file wins over a fallback for the same name.
 */
#include <gmock/gmock.h>

#include "orvik/base/file.h"
#include "orvik/host/reference_host.h"
#include "orvik/lua/package.h"
#include "support/scratch.h"

namespace orvik::host {
namespace {

TEST(Embedding, TwoStatesDoNotSeeEachOther) {
  ReferenceHost first({.folders = {"first"}, .settings = {.engine_namespace = "Game.Engine"}});
  ReferenceHost second({.folders = {"second"}});
  first.Start();
  second.Start();
  // Only the first host gets the format, after both have started, so 0.5 becomes "0.500" there and
  // stays "0.5" in the second.
  first.context().Global("DatabaseTool.SetNumberSerializedFormat").Call({"%.3f"});

  EXPECT_EQ(first.context().Global("DatabaseTool.SerializeTable").Call({0.5}).ToText(), "0.500");
  EXPECT_EQ(second.context().Global("DatabaseTool.SerializeTable").Call({0.5}).ToText(), "0.5");
  EXPECT_EQ(first.context().Global("Game.Engine.Application.dataPath").ToText(), "first/Assets");
  EXPECT_EQ(second.context().Global("Engine.Application.dataPath").ToText(), "second/Assets");
}

TEST(Embedding, AFallbackYieldsToASearcherAddedAfterIt) {
  const test::ScratchFolder folder;
  base::ReplaceFile(folder.path() + "/found.lua", "return 'file'");
  const lua::State state;
  for (const char* name : {"found", "missing"}) {
    lua::AddFallback(state, name,
                     [](lua::Context context) { return context.NewValue("stand-in"); });
  }
  lua::AddModuleFolder(state, folder.path());
  const lua::Value searchers = state.Global("package.searchers");
  // Lua's require tries searchers in list order. Taking out the one at position 2 and appending it
  // puts it behind those that followed it.
  searchers.Append(state.Global("table.remove").Call({searchers, 2}));

  EXPECT_EQ(state.Require("found").ToText(), "file");
  EXPECT_EQ(state.Require("missing").ToText(), "stand-in");
}

}  // namespace
}  // namespace orvik::host
