#pragma once

#include <string>

#include "orvik/lua/context.h"

namespace orvik::modules {

// What an embedding may set.
struct Settings {
  // The namespace in which the host's class binder knows the engine's `Application`.
  std::string engine_namespace = "Engine";
};

// Makes every script module available to `require` in a state that has the standard library. No
// module runs until it is required.
void Register(lua_State* state, const Settings& settings = {});

}  // namespace orvik::modules
