#include "orvik/modules/database_tool/writer_record.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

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

std::string LastReason() { return std::generic_category().message(errno); }

}  // namespace

Output StandardOutput() {
  return {.write = [](lua::Context context, std::string_view text) { context.Write(text); }};
}

Output OpenOutput(const std::string& path, const std::string& mode) {
  if (!IsFileMode(mode)) throw base::Error("invalid file mode \"{}\"", mode);
  if (base::HasZeroByte(path)) throw base::Error("a file name holds a zero byte");
  if (base::IsFile(path)) std::remove(path.c_str());
  // A C stream, since those are flushed when a script ends by os.exit without closing its writer.
  const auto file = std::make_shared<base::File>(std::fopen(path.c_str(), mode.c_str()));
  if (!*file) {
    fmt::print(stderr, "cannot open {}: {}; writing to standard output\n", path, LastReason());
    return StandardOutput();
  }
  const auto write = [file, path](lua::Context, std::string_view text) {
    if (!*file) throw base::Error("cannot write {}: the writer is closed", path);
    if (std::fwrite(text.data(), 1, text.size(), file->get()) != text.size()) {
      throw base::Error("cannot write {}: {}", path, LastReason());
    }
  };
  const auto close = [file, path] {
    if (*file && std::fclose(file->release()) != 0) {
      throw base::Error("cannot write {}: {}", path, LastReason());
    }
  };
  return {write, close};
}

lua::Value NewWriterRecord(lua::Context context, Output output) {
  const auto tabs = std::make_shared<lua::Integer>(0);
  const auto count_of = [](const lua::Call& call) {
    return std::clamp(call.OptionalInt(1).value_or(1), -kDeepestIndent, kDeepestIndent);
  };
  const lua::Module writer(context.NewTable());
  writer.Function("write", [tabs, write = std::move(output.write)](lua::Call& call) {
    std::string text(static_cast<size_t>(std::max<lua::Integer>(*tabs, 0)), '\t');
    for (int i = 1; i <= call.argument_count(); ++i) text += call.String(i);
    write(call, text);
  });
  writer.Function("close", [close = std::move(output.close)](lua::Call&) { close(); });
  writer.Function("indent", [tabs, count_of](lua::Call& call) { *tabs += count_of(call); });
  writer.Function("outdent", [tabs, count_of](lua::Call& call) {
    if (const lua::Integer count = count_of(call); count <= *tabs) *tabs -= count;
  });
  return writer.table();
}

}  // namespace orvik::modules
