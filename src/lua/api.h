#pragma once

// The interpreter's own interface, for this layer and for the measured hot loops.

#include <exception>

#include <lua.hpp>

namespace orvik::lua {

// Runs stack-level `work` and, should it throw, drops what it had pushed. This cannot be a
// destructor: while one of the interpreter's own errors unwinds, the top slot holds its message.
template <typename Work>
void DropPushedOnThrow(lua_State* state, Work work) {
  const int top = lua_gettop(state);
  try {
    work();
  } catch (const std::exception&) {
    lua_settop(state, top);
    throw;
  }
}

}  // namespace orvik::lua
