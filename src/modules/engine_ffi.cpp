/*
 * Offers scripts a Load function that registers engine types with the global Lua binder. It names
 * the namespaces to use, defines two classes and stores the results as globals. With native Lua in
 * the editor, it ends by writing link.xml from the binder's list of types.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/lua/call.h"
#include "orvik/modules/openers.h"

namespace orvik::modules {
namespace {

// Lists the types that scripts reach, which the engine's linker would otherwise strip.
std::string LinkDescription(const lua::Value& types_by_assembly) {
  std::vector<lua::Entry> assemblies = types_by_assembly.Entries();
  // A Lua table has no fixed order of entries, so sorting by name keeps the assemblies in the same
  // order from one run to the next.
  std::ranges::sort(assemblies, {}, [](const lua::Entry& entry) { return entry.key.AsString(); });
  std::string text = "<linker>\n";
  for (const auto& [assembly, types] : assemblies) {
    const std::string_view full_name = assembly.AsString();
    // Keeps the part before the first comma: "Game.Core, Culture=neutral" becomes "Game.Core".
    // Without a comma, find gives npos and substr keeps the whole name.
    text += fmt::format("\t<assembly fullname=\"{}\">\n", full_name.substr(0, full_name.find(',')));
    for (const lua::Value& type : types.List()) {
      text += fmt::format("\t\t<type fullname=\"{}\" preserve=\"all\"/>\n", type.ToText());
    }
    text += "\t</assembly>\n";
  }
  return text + "</linker>";
}

void WriteLinkDescription(const lua::Value& binder, const std::string& data_path) {
  const lua::Context context = binder.context();
  const std::string text = LinkDescription(binder.Get("ListAllCachedType").Call());
  const std::string file = data_path + "/link.xml";
  // Printed before the write, so the log holds the text even when the file cannot be replaced.
  context.Print(text);
  context.Print("save link.xml to: " + file);
  try {
    base::ReplaceFile(file, text);
  } catch (const base::Error& error) {
    context.Print(error.what());  // only a later build needs the file, so start-up goes on
  }
}

void Load(lua::Context context, const std::string& engine) {
  const lua::Value binder = context.Global("LuaTinker");
  // Without the binder nothing is defined and no error is raised, so a script can call Load again
  // later.
  if (!binder) {
    context.Print("LuaTinker has't been initialized!");
    return;
  }
  // Decides both which Lua namespace is used and whether the link description is considered at
  // all.
  const bool native = static_cast<bool>(context.Global("USE_NATIVE_LUA"));
  for (const char* name :
       {engine.c_str(), "System", "BrovelKit.Core", native ? "NativeLua" : "UniLuax"}) {
    binder.Get("Using").Call({name});
  }

  const std::string application = engine + ".Application";
  // Each call is made on the result of the one before, and what EndDefine returns is stored.
  context.Globals().Set("Application_mt", binder.Get("DefineClass")
                                              .Call({application})
                                              .CallMethod("sprop", {"bool isEditor"})
                                              .CallMethod("sprop", {"string dataPath"})
                                              .CallMethod("EndDefine"));
  context.Globals().Set(
      "AssetManager_mt",
      binder.Get("DefineClass")
          .Call({"AssetManager"})
          .CallMethod("sprop", {"AssetManager sharedInstance"})
          .CallMethod("method", {"bool Preload( string assetPath, bool immortal )"})
          .CallMethod("EndDefine"));
  if (!native) return;

  const lua::Value statics = context.RequiredGlobal(application + ".__static_instance");
  // The data path is read only in the editor; elsewhere Load ends here without touching a file.
  if (statics.Get("isEditor")) {
    WriteLinkDescription(binder, std::string(statics.Get("dataPath").AsString()));
  }
}

}  // namespace

lua::Value OpenEngineFfi(lua::Context context, const Settings& settings) {
  const lua::Module module(context.NewTable());
  // The lambda holds its own copy of the settings, since the reference may not outlive this call.
  module.Function("Load", [settings](lua::Call& call) { Load(call, settings.engine_namespace); });
  return module.table();
}

}  // namespace orvik::modules
