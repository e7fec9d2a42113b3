#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "orvik/lua/value.h"

namespace orvik::lua {

class Call;

// The body of a native function. An exception that leaves it becomes a Lua error.
using Function = std::function<void(Call&)>;

// One thread of a script state, not owned: where values are made and globals are found.
class Context {
 public:
  explicit Context(lua_State* state) : state_(state) {}

  lua_State* raw() const { return state_; }

  Value NewValue(Arg value) const;
  Value NewTable(int list_size = 0, int field_count = 0) const;
  Value NewList(Args items) const;
  Value NewRecord(std::initializer_list<std::pair<std::string_view, Arg>> fields) const;

  // The body reaches the `captured` values through Call::Captured.
  Value NewFunction(Function body, Args captured = {}) const;

  // A function that runs `steps` in turn and calls `pause`, which may yield, after each. A
  // step is handed what the one before answered.
  Value NewRoutine(const Value& pause, Args steps) const;

  Value Globals() const;
  Value Registry() const;

  // The global at a dotted path such as "io.write". Throws when a leading part is missing.
  Value Global(std::string_view path) const;

  // As Global, but throws when the value itself is missing too.
  Value RequiredGlobal(std::string_view path) const;

  // Compiles Lua text without running it; throws ScriptError with the compiler's message.
  Value CompileFile(const std::string& path) const;
  Value Compile(std::string_view text, const std::string& source) const;

  // These three go through the globals `require`, `print` and `io.write` as they stand now, so a
  // host can replace them.
  Value Require(std::string_view module) const;
  void Print(std::string_view line) const;
  void Write(std::string_view text) const;

 private:
  lua_State* state_;
};

// A script state with the standard library. Every Value of it must be gone before it is.
class State : public Context {
 public:
  State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State();
};

// A function run as a coroutine.
class Coroutine {
 public:
  explicit Coroutine(const Value& function);

  // Runs to the next yield; false once the function has ended. Throws ScriptError.
  bool Resume();

 private:
  lua_State* thread_;
  Value anchor_;
};

}  // namespace orvik::lua
