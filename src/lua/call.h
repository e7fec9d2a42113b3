#pragma once

#include <optional>
#include <string_view>

#include "orvik/lua/context.h"

namespace orvik::lua {

// One call of a native function. Arguments count from 1; the typed readers raise the interpreter's
// usual "bad argument" error, and their optional forms also take nil, false or nothing.
class Call : public Context {
 public:
  explicit Call(lua_State* state);

  int argument_count() const { return argument_count_; }
  int result_count() const { return result_count_; }

  Value Argument(int position) const;  // nil when missing
  bool Flag(int position) const { return static_cast<bool>(Argument(position)); }
  Value Table(int position) const;
  Value OptionalTable(int position) const;
  std::string_view String(int position) const;  // a number passes as its text
  std::optional<std::string_view> OptionalString(int position) const;
  Integer Int(int position) const;
  std::optional<Integer> OptionalInt(int position) const;

  [[noreturn]] void FailArgument(int position, const std::string& problem) const;

  // The values given to NewFunction, counted from 1.
  Value Captured(int position) const;

  // Adds results. A body that never calls this answers nothing.
  void Return(Args results);

 private:
  int argument_count_;
  int result_count_ = 0;
};

// A table of native functions being filled.
class Module {
 public:
  explicit Module(Value table) : table_(std::move(table)) {}

  void Function(std::string_view name, lua::Function body, Args captured = {}) const {
    table_.Set(name, table_.context().NewFunction(std::move(body), captured));
  }

  const Value& table() const { return table_; }

 private:
  Value table_;
};

}  // namespace orvik::lua
