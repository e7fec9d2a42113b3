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

// Removes the file, whatever the mode, and opens it anew. When that fails it says so on standard
// error and answers standard output. Throws for a mode that `io.open` would not take.
Output OpenOutput(const std::string& path, const std::string& mode);

lua::Value NewWriterRecord(lua::Context context, Output output);

}  // namespace orvik::modules
