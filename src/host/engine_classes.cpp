/*
 * Describes two engine classes as data for the class binder: declarations parsed from text, paired
 * with the C++ code that answers them. The application's properties return values fixed when the
 * class is made, while the asset manager remembers which paths it has been asked to preload.
 */
#include <memory>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "orvik/host/services.h"

namespace orvik::host {
namespace {

std::string Assembly(std::string_view name) {
  return fmt::format("{}, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", name);
}

}  // namespace

HostClass ApplicationClass(const std::string& engine_namespace, bool is_editor,
                           std::string data_path) {
  return {
      .full_name = engine_namespace + ".Application",
      .assembly = Assembly(engine_namespace),
      .properties = {
          {ParseProperty("bool isEditor"),
           [is_editor](lua::Context) { return lua::Value(is_editor); }},
          {ParseProperty("string dataPath"),
           [path = std::move(data_path)](lua::Context context) { return context.NewValue(path); }},
      }};
}

HostClass AssetManagerClass() {
  // The set sits behind a shared pointer, so copies of this callable share one record of paths.
  const auto preload = [loaded = std::make_shared<std::set<std::string>>()](lua::Call& call) {
    // The two declared parameters are read from positions 2 and 3, not 1 and 2.
    const std::string path(call.String(2));
    // insert reports false for a path already in the set, so a repeat prints nothing but still
    // answers true below.
    if (!path.empty() && loaded->insert(path).second) {
      call.Print(fmt::format("host: preload {}{}", path, call.Flag(3) ? " (immortal)" : ""));
    }
    call.Return({!path.empty()});
  };
  return {.full_name = "BrovelKit.Core.AssetManager",
          .assembly = Assembly("BrovelKit_Core"),
          .properties = {{ParseProperty("AssetManager sharedInstance")}},
          .methods = {{ParseMethod("bool Preload(string assetPath, bool immortal)"), preload}}};
}

}  // namespace orvik::host
