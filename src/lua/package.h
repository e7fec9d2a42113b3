#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "orvik/lua/context.h"

// How `require` finds modules.
namespace orvik::lua {

// Runs a module's body and answers its value; nil for a module that only has effects.
using Opener = std::function<Value(Context)>;

// Makes `require(name)` run `open`, again each time the module is dropped from `package.loaded`.
void Preload(Context context, std::string_view name, Opener open);

// As Preload, but the module is used only when no other searcher finds one of that name.
void AddFallback(Context context, std::string_view name, Opener open);

// Lets `require` find module files below `folder`, ahead of `package.path`.
void AddModuleFolder(Context context, const std::string& folder);

// Drops a module from `package.loaded` and requires it anew.
Value Reload(Context context, std::string_view name);

// "a.b" is the file "a/b.lua".
std::string ModuleFileName(std::string_view name);

inline constexpr std::string_view kModuleExtension = ".lua";

}  // namespace orvik::lua
