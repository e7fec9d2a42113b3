#include "orvik/lua/package.h"

#include <fmt/format.h>

#include "orvik/base/bytes.h"
#include "orvik/base/file.h"
#include "orvik/lua/call.h"

namespace orvik::lua {
namespace {

constexpr std::string_view kFallbacks = "orvik.fallbacks";

Value NewLoader(Context context, Opener open) {
  return context.NewFunction([open = std::move(open)](Call& call) { call.Return({open(call)}); });
}

// The searcher asks those after it first, since a host may add its own at any time.
void SearchFallbacks(Call& call) {
  const Value name = call.Argument(1);
  const Value fallback = call.Captured(1).RawGet(name);
  if (fallback.IsNil()) return;
  const Value self = call.Captured(1).RawGet(true);
  bool later = false;
  for (const Value& searcher : call.RequiredGlobal("package.searchers").List()) {
    if (later && searcher.Call({name}).IsFunction()) return;
    later = later || searcher == self;
  }
  call.Return({fallback});
}

// Loaders by module name, and under `true` the searcher that serves them.
Value Fallbacks(Context context) {
  Value fallbacks = context.Registry().RawGet(kFallbacks);
  if (fallbacks.IsNil()) {
    fallbacks = context.NewTable();
    const Value searcher = context.NewFunction(SearchFallbacks, {fallbacks});
    fallbacks.RawSet(true, searcher);
    context.RequiredGlobal("package.searchers").Append(searcher);
    context.Registry().RawSet(kFallbacks, fallbacks);
  }
  return fallbacks;
}

}  // namespace

void Preload(Context context, std::string_view name, Opener open) {
  context.RequiredGlobal("package.preload").Set(name, NewLoader(context, std::move(open)));
}

void AddFallback(Context context, std::string_view name, Opener open) {
  Fallbacks(context).RawSet(name, NewLoader(context, std::move(open)));
}

// A searcher rather than an entry of package.path, where a ";" or "?" in the folder has a meaning.
void AddModuleFolder(Context context, const std::string& folder) {
  const Value searcher = context.NewFunction([folder](Call& call) {
    const std::string file = folder + "/" + ModuleFileName(call.String(1));
    if (base::IsFile(file)) {
      call.Return({call.CompileFile(file), file});
    } else {
      call.Return({fmt::format("no file '{}'", file)});
    }
  });
  const int after_preload = 2;
  context.RequiredGlobal("table.insert")
      .Call({context.RequiredGlobal("package.searchers"), after_preload, searcher});
}

Value Reload(Context context, std::string_view name) {
  context.RequiredGlobal("package.loaded").Set(name, nullptr);
  return context.Require(name);
}

std::string ModuleFileName(std::string_view name) {
  return base::ReplaceAll(name, '.', "/").append(kModuleExtension);
}

}  // namespace orvik::lua
