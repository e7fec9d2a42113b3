#include "fuzz.h"
#include "orvik/dataset/file_reader.h"
#include "orvik/dataset/rows.h"
#include "orvik/dataset/text_writer.h"

namespace orvik::fuzz {
namespace {

// Nothing for a dataset that contains itself.
std::optional<std::string> Describe(const lua::Value& table) {
  dataset::FinishDataset(table, "input", "input.lua");
  const lua::Context context = table.context();
  return Accepted([&] {
    return dataset::WriteText(context, context.NewList({table, table.Metatable()}));
  });
}

// A write hook can hold any code, so the file gets few globals and little time.
lua::Value RunConfined(lua::Context context, const std::string& text) {
  const lua::Value globals = context.NewTable();
  for (const char* name : {"error", "next", "pairs", "setmetatable", "type"}) {
    globals.RawSet(name, context.Global(name));
  }
  const lua::Value chunk = context.Compile(text, "input.lua");
  context.Global("debug.setupvalue").Call({chunk, 1, globals});
  context.Global("debug.sethook").Call({context.Global("error"), "", 100'000});
  return chunk.Call();
}

}  // namespace

// A file that the native reader takes gives the dataset that the interpreter gives.
void Check(const std::string& input) {
  const lua::State state;
  const auto ours = Accepted([&] { return dataset::ParseDatasetFile(state, input, "input.lua"); });
  if (!ours) return;
  const std::string read = Describe(*ours).value_or("cyclic");
  const auto theirs = Accepted<lua::ScriptError>([&] { return RunConfined(state, input); });
  if (theirs) ExpectSame(read, Describe(*theirs).value_or("cyclic"));
}

}  // namespace orvik::fuzz
