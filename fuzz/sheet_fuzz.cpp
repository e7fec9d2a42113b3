#include "fuzz.h"
#include "orvik/dataset/export.h"
#include "orvik/dataset/file_reader.h"
#include "orvik/dataset/sheet.h"
#include "orvik/dataset/text_writer.h"

namespace orvik::fuzz {
namespace {

// A fuzzer would never guess a hash, so "HASH" in the input stands for the right one.
std::string WithHash(lua::Context context, std::string text) {
  const size_t place = text.find("HASH");
  if (place == std::string::npos) return text;
  try {
    dataset::ParseSheet(context, text.replace(place, 4, "0"), "input.csv");
  } catch (const base::Error& error) {
    const std::string_view message = error.what();
    text.replace(place, 1, message.substr(message.rfind(' ') + 1));
  }
  return text;
}

}  // namespace

// Whatever is exported loads both ways, and every cell reads as the sheet has it.
void Check(const std::string& input) {
  const lua::State state;
  const std::string text = WithHash(state, input);
  const auto file = Accepted([&] { return dataset::ExportSheet(text, "input.csv"); });
  if (!file) return;

  // Through the interpreter once, for the rounding that any file does.
  const auto shown = [&state](const lua::Value& value) {
    const dataset::TextOptions options{.dialect = dataset::Dialect::kFile};
    const std::string written = dataset::WriteText(state, value, options);
    return dataset::WriteText(state, state.Compile("return " + written, "cell").Call(), options);
  };
  const dataset::Sheet sheet = dataset::ParseSheet(state, text, "input.csv");
  for (const lua::Value& loaded : {state.Compile(*file, "input.lua").Call(),
                                   dataset::ParseDatasetFile(state, *file, "input.lua")}) {
    for (const dataset::SheetRow& row : sheet.rows) {
      for (size_t i = 0; i < row.cells.size(); ++i) {
        ExpectSame(shown(loaded.Get(row.key).Get(sheet.columns[i].name)), shown(row.cells[i]));
      }
    }
  }
}

}  // namespace orvik::fuzz
