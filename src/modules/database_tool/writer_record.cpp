#include "orvik/modules/database_tool/writer_record.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/lua/call.h"

namespace orvik::modules {
namespace {

constexpr lua::Integer kDeepestIndent = 10'000;

bool IsFileMode(std::string_view mode) {
  if (mode.ends_with('b')) mode.remove_suffix(1);
  if (mode.ends_with('+')) mode.remove_suffix(1);
  return mode == "w" || mode == "a" || mode == "r";
}

}  // namespace

Output StandardOutput() {
  return {.write = [](lua::Context context, std::string_view text) { context.Write(text); }};
}

Output OpenOutput(const std::string& path, const std::string& mode) {
  if (!IsFileMode(mode)) throw base::Error("invalid file mode \"{}\"", mode);
  if (base::HasZeroByte(path)) throw base::Error("a file name holds a zero byte");
  if (mode.starts_with('r')) {
    // Such a mode only opens a file that exists, and the old file is kept until a new one is done.
    fmt::print(stderr, "cannot write {} with the mode \"{}\"; writing to standard output\n", path,
               mode);
    return StandardOutput();
  }
  // Removing the old file first would have replaced one that is itself read-only.
  const auto draft = std::make_shared<base::Draft>(path, base::ReadOnly::kReplace);
  // A writer that the script never closes still replaces its file when the script goes well: when
  // it is collected, when the state closes, or when the script leaves by os.exit with success. A
  // state that closes because the script raised does so while the error unwinds the stack.
  draft->CommitAtExit();
  const auto committed = std::shared_ptr<base::Draft>(draft.get(), [draft](base::Draft*) {
    if (std::uncaught_exceptions() > 0) return;  // the draft goes with it
    try {
      draft->Commit();
    } catch (const base::Error& error) {
      fmt::print(stderr, "{}\n", error.what());
    }
  });
  const auto write = [committed, path](lua::Context, std::string_view text) {
    if (!committed->is_open()) throw base::Error("cannot write {}: the writer is closed", path);
    committed->Write(text);
  };
  const auto close = [committed] { committed->Commit(); };
  return {write, close};
}

lua::Value NewWriterRecord(lua::Context context, Output output) {
  const auto tabs = std::make_shared<lua::Integer>(0);
  const auto count_of = [](std::string_view operation) {
    return [operation](const lua::Call& call) {
      const lua::Value count = call.Argument(1);
      if (count.IsNil()) return lua::Integer{1};
      const double number = count.IsNumber() ? count.AsNumber() : 0.5;
      if (!count.IsInteger() && !(number == std::trunc(number) && std::abs(number) < 0x1p63)) {
        throw base::Error(
            "FileWriter.{}: argument #1: expected a whole number of tabs, got {}", operation,
            count.IsString() ? fmt::format("\"{}\"", count.AsString()) : count.ToText());
      }
      return std::clamp(count.AsInteger(), -kDeepestIndent, kDeepestIndent);
    };
  };
  const lua::Module writer(context.NewTable());
  writer.Function("write", [tabs, write = std::move(output.write)](lua::Call& call) {
    std::string text(static_cast<size_t>(std::max<lua::Integer>(*tabs, 0)), '\t');
    for (int i = 1; i <= call.argument_count(); ++i) {
      const lua::Value piece = call.Argument(i);
      if (!piece.IsString() && !piece.IsNumber()) {
        throw base::Error("FileWriter.write: argument #{}: expected a string or a number, got a {}",
                          i, piece.TypeName());
      }
      text += call.String(i);
    }
    write(call, text);
  });
  writer.Function("close", [close = std::move(output.close)](lua::Call&) { close(); });
  writer.Function("indent",
                  [tabs, count = count_of("indent")](lua::Call& call) { *tabs += count(call); });
  writer.Function("outdent", [tabs, count = count_of("outdent")](lua::Call& call) {
    if (const lua::Integer tabs_less = count(call); tabs_less <= *tabs) *tabs -= tabs_less;
  });
  return writer.table();
}

}  // namespace orvik::modules
