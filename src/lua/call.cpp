/*
 * Reads the arguments of a native call from the interpreter's stack and leaves its results there.
 * The argument count is taken at construction, before anything else is pushed, and marks off the
 * arguments from later values. The typed readers leave checking to the auxiliary library.
 */
#include "orvik/lua/call.h"

#include <cstdlib>

#include "orvik/lua/api.h"

namespace orvik::lua {

Call::Call(lua_State* state) : Context(state), argument_count_(lua_gettop(state)) {}

Value Call::Argument(int position) const {
  // Past the count there may be results already pushed, so those slots are not read.
  return position <= argument_count_ ? Value::At(raw(), position) : Value();
}

Value Call::Table(int position) const {
  luaL_checktype(raw(), position, LUA_TTABLE);
  return Argument(position);
}

Value Call::OptionalTable(int position) const { return Flag(position) ? Table(position) : Value(); }

std::string_view Call::String(int position) const {
  size_t size = 0;
  // The view points into the interpreter's string and does not own it. The size is kept because
  // script strings may hold zero bytes.
  const char* text = luaL_checklstring(raw(), position, &size);
  return {text, size};
}

std::optional<std::string_view> Call::OptionalString(int position) const {
  if (!Flag(position)) return std::nullopt;
  return String(position);
}

Integer Call::Int(int position) const { return luaL_checkinteger(raw(), position); }

std::optional<Integer> Call::OptionalInt(int position) const {
  if (!Flag(position)) return std::nullopt;
  return Int(position);
}

void Call::FailArgument(int position, const std::string& problem) const {
  luaL_argerror(raw(), position, problem.c_str());
  std::abort();  // luaL_argerror does not return
}

Value Call::Captured(int position) const {
  return Value::At(raw(), lua_upvalueindex(position + 1));  // the first upvalue is the body
}

void Call::Return(Args results) {
  luaL_checkstack(raw(), static_cast<int>(results.size()) + LUA_MINSTACK, "too many results");
  // Results stay on the stack, and the interpreter returns the topmost result_count_ slots.
  // Repeated calls add up: two values and then one make three.
  for (const Arg& result : results) result.Push(raw());
  result_count_ += static_cast<int>(results.size());
}

}  // namespace orvik::lua
