#include "fuzz.h"
#include "orvik/dataset/text_parser.h"
#include "orvik/dataset/text_writer.h"

namespace orvik::fuzz {
namespace {

// Reads `input` as table text of these number forms, and writes what it means in that dialect.
void CheckDialect(const lua::State& state, const std::string& input, dataset::NumberForms numbers,
                  dataset::Dialect dialect) {
  const auto expect_agreement = [&](const std::string& text) {
    const auto ours = Accepted([&] { return dataset::ParseValue(state, text, numbers); });
    const auto theirs =
        Accepted<lua::ScriptError>([&] { return state.Compile("return " + text, "input"); });
    if (!ours || !theirs) return std::optional<std::string>();
    std::string written = dataset::WriteText(state, *ours, {.dialect = dialect});
    ExpectSame(written, dataset::WriteText(state, theirs->Call(), {.dialect = dialect}));
    return std::optional(written);
  };
  const std::optional<std::string> written = expect_agreement(input);
  if (!written) return;

  // Writing rounds to 14 digits, so it is from the second time on that the text must stand still.
  const lua::Value rounded = state.Compile("return " + *written, "written").Call();
  const std::string text = dataset::WriteText(state, rounded, {.dialect = dialect});
  ExpectSame(expect_agreement(text).value(), text);
  dataset::WriteText(state, rounded, {.dialect = dataset::Dialect::kDictionary});
}

}  // namespace

// Table text means to us what it means to the interpreter, and so does what we write for it.
void Check(const std::string& input) {
  const lua::State state;
  CheckDialect(state, input, dataset::NumberForms::kFinite, dataset::Dialect::kFile);
  CheckDialect(state, input, dataset::NumberForms::kWithNonFinite, dataset::Dialect::kTableText);
}

}  // namespace orvik::fuzz
