#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "orvik/lua/context.h"

// What scripts write files through: `write`, `indent`, `outdent` and `close`.
namespace orvik::modules {

// Where a writer's text goes.
struct Output {
  std::function<void(lua::Context, std::string_view)> write;
  std::function<void()> close = [] {};
};

Output StandardOutput();

// A new file beside `path` that replaces it at `close`, whatever the mode. Throws when no such file
// can be made, and for a mode that `io.open` would not take. For a mode `r`, which would open no
// file to write, it says so on standard error and answers standard output.
Output OpenOutput(const std::string& path, const std::string& mode);

lua::Value NewWriterRecord(lua::Context context, Output output);

}  // namespace orvik::modules
