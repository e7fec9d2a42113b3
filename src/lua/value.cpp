#include "orvik/lua/value.h"

#include <array>
#include <span>
#include <utility>

#include "orvik/base/error.h"
#include "orvik/base/number_text.h"
#include "orvik/lua/api.h"
#include "orvik/lua/context.h"

namespace orvik::lua {
namespace {

struct Pusher {
  void operator()(std::monostate) const { lua_pushnil(state); }
  void operator()(bool boolean) const { lua_pushboolean(state, boolean); }
  void operator()(Integer integer) const { lua_pushinteger(state, integer); }
  void operator()(double number) const { lua_pushnumber(state, number); }
  void operator()(std::string_view text) const { lua_pushlstring(state, text.data(), text.size()); }
  void operator()(const Value* value) const { value->Push(state); }

  lua_State* state;
};

// Calls the value that lies under `pushed` arguments, with `args` after those.
void ProtectedCall(lua_State* state, int pushed, std::span<const Arg> args, int results) {
  const int count = static_cast<int>(args.size());
  luaL_checkstack(state, count + LUA_MINSTACK, "too many arguments");
  for (const Arg& arg : args) arg.Push(state);
  if (lua_pcall(state, pushed + count, results, 0) == LUA_OK) return;

  // A script that raised a table gets that very table back, when there is a script to catch it.
  lua_Debug caller;
  if (lua_type(state, -1) != LUA_TSTRING && lua_getstack(state, 0, &caller)) lua_error(state);
  throw ScriptError(Value::Pop(state).ToText());
}

bool FitsInteger(double number) {
  return base::IsWhole(number) && number >= -0x1p63 && number < 0x1p63;
}

}  // namespace

void Arg::Push(lua_State* state) const { std::visit(Pusher{state}, held_); }

Value::Value(const Value& other)
    : kind_(other.kind_),
      state_(other.state_),
      address_(other.address_),
      integer_(other.integer_),
      number_(other.number_) {
  if (state_ == nullptr) return;
  other.Push(state_);
  reference_ = luaL_ref(state_, LUA_REGISTRYINDEX);
}

Value::Value(Value&& other) noexcept
    : kind_(std::exchange(other.kind_, Kind::kNil)),
      reference_(other.reference_),
      state_(std::exchange(other.state_, nullptr)),
      address_(other.address_),
      integer_(other.integer_),
      number_(other.number_) {}

Value& Value::operator=(Value other) noexcept {
  std::swap(kind_, other.kind_);
  std::swap(reference_, other.reference_);
  std::swap(state_, other.state_);
  address_ = other.address_;
  integer_ = other.integer_;
  number_ = other.number_;
  return *this;
}

Value::~Value() {
  if (state_ != nullptr) luaL_unref(state_, LUA_REGISTRYINDEX, reference_);
}

Value Value::At(lua_State* state, int index) {
  Value value;
  switch (lua_type(state, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      return value;
    case LUA_TBOOLEAN:
      return Value(lua_toboolean(state, index) != 0);
    case LUA_TNUMBER:
      return lua_isinteger(state, index) ? Value(Integer{lua_tointeger(state, index)})
                                         : Value(lua_tonumber(state, index));
    case LUA_TSTRING:
      value.kind_ = Kind::kString;
      value.integer_ = static_cast<Integer>(lua_rawlen(state, index));
      break;
    case LUA_TTABLE:
      value.kind_ = Kind::kTable;
      break;
    case LUA_TFUNCTION:
      value.kind_ = Kind::kFunction;
      break;
    case LUA_TTHREAD:
      value.kind_ = Kind::kThread;
      break;
    default:
      value.kind_ = Kind::kUserdata;
  }
  value.address_ = value.IsString() ? lua_tostring(state, index) : lua_topointer(state, index);
  lua_pushvalue(state, index);
  value.reference_ = luaL_ref(state, LUA_REGISTRYINDEX);
  value.state_ = state;
  return value;
}

Value Value::Pop(lua_State* state) {
  Value value = At(state, -1);
  lua_pop(state, 1);
  return value;
}

void Value::Push(lua_State* state) const {
  switch (kind_) {
    case Kind::kNil:
      return lua_pushnil(state);
    case Kind::kBoolean:
      return lua_pushboolean(state, integer_ != 0);
    case Kind::kInteger:
      return lua_pushinteger(state, integer_);
    case Kind::kFloat:
      return lua_pushnumber(state, number_);
    default:
      lua_rawgeti(state, LUA_REGISTRYINDEX, reference_);
  }
}

Integer Value::AsInteger() const {
  if (IsInteger()) return integer_;
  if (!IsNumber() || !FitsInteger(number_)) FailType("a whole number");
  return static_cast<Integer>(number_);
}

double Value::AsNumber() const {
  if (!IsNumber()) FailType("a number");
  return IsInteger() ? static_cast<double>(integer_) : number_;
}

std::string_view Value::AsString() const {
  if (!IsString()) FailType("a string");
  return {static_cast<const char*>(address_), static_cast<size_t>(integer_)};
}

Value Value::ToNumber() const {
  if (!IsString()) return IsNumber() ? *this : Value();
  const size_t read = lua_stringtonumber(state_, static_cast<const char*>(address_));
  if (read == 0) return {};
  Value number = Pop(state_);
  return read == AsString().size() + 1 ? number : Value();  // else it stopped at a zero byte
}

std::string Value::ToText() const {
  if (IsNil()) return "nil";
  if (IsBoolean()) return *this ? "true" : "false";
  if (IsInteger()) return std::to_string(integer_);
  if (IsString()) return std::string(AsString());
  if (IsNumber()) {
    const std::string text = base::NumberText(number_);
    return text.find_first_not_of("-0123456789") == std::string::npos ? text + ".0" : text;
  }
  // A __tostring hook may raise, and there need not be a script around to catch that.
  lua_pushcfunction(state_, [](lua_State* state) {
    luaL_tolstring(state, 1, nullptr);
    return 1;
  });
  Push(state_);
  lua_pcall(state_, 1, 1, 0);
  const Value text = Pop(state_);
  return std::string(text.IsString() ? text.AsString() : TypeName());
}

std::string_view Value::TypeName() const {
  static constexpr std::array kNames = {"nil",   "boolean",  "number",   "number", "string",
                                        "table", "function", "userdata", "thread"};
  return kNames[static_cast<size_t>(kind_)];
}

bool Value::operator==(const Value& other) const {
  if (IsNumber() && other.IsNumber() && kind_ != other.kind_) {
    return FitsInteger(IsInteger() ? other.number_ : number_) && AsInteger() == other.AsInteger();
  }
  if (kind_ != other.kind_) return false;
  if (IsString()) return AsString() == other.AsString();
  return IsNil() ||
         (address_ == other.address_ && integer_ == other.integer_ && number_ == other.number_);
}

Value Value::Get(Arg key) const {
  lua_State* state = PushObject("index");
  key.Push(state);
  lua_gettable(state, -2);
  lua_replace(state, -2);
  return Pop(state);
}

void Value::Set(Arg key, Arg value) const {
  lua_State* state = PushObject("index");
  key.Push(state);
  value.Push(state);
  lua_settable(state, -3);
  lua_pop(state, 1);
}

Value Value::RawGet(Arg key) const {
  lua_State* state = PushTable();
  key.Push(state);
  lua_rawget(state, -2);
  lua_replace(state, -2);
  return Pop(state);
}

void Value::RawSet(Arg key, Arg value) const {
  lua_State* state = PushTable();
  key.Push(state);
  value.Push(state);
  lua_rawset(state, -3);
  lua_pop(state, 1);
}

void Value::Append(Arg value) const {
  lua_State* state = PushTable();
  value.Push(state);
  lua_rawseti(state, -2, static_cast<lua_Integer>(lua_rawlen(state, -2)) + 1);
  lua_pop(state, 1);
}

Value Value::Subtable(Arg key) const {
  if (RawGet(key).IsNil()) RawSet(key, context().NewTable());
  return RawGet(key);
}

std::vector<Value> Value::List() const {
  lua_State* state = PushTable();
  std::vector<Value> list;
  for (lua_Integer i = 1; lua_rawgeti(state, -1, i) != LUA_TNIL; ++i) list.push_back(Pop(state));
  lua_pop(state, 2);
  return list;
}

std::vector<Entry> Value::Entries() const {
  lua_State* state = PushTable();
  std::vector<Entry> entries;
  for (lua_pushnil(state); lua_next(state, -2) != 0; lua_pop(state, 1)) {
    entries.push_back({At(state, -2), At(state, -1)});
  }
  lua_pop(state, 1);
  return entries;
}

Value Value::Metatable() const {
  lua_State* state = PushTable();
  Value metatable = lua_getmetatable(state, -1) != 0 ? Pop(state) : Value();
  lua_pop(state, 1);
  return metatable;
}

void Value::SetMetatable(const Value& metatable) const {
  if (!metatable.IsTable() && !metatable.IsNil()) metatable.FailType("a table");
  lua_State* state = PushTable();
  metatable.Push(state);
  lua_setmetatable(state, -2);
  lua_pop(state, 1);
}

Value Value::Call(Args args) const {
  ProtectedCall(PushObject("call"), 0, args, 1);
  return Pop(state_);
}

Value Value::CallMethod(std::string_view name, Args args) const {
  const Value method = Get(name);
  if (method.state_ == nullptr) {
    throw base::Error("attempt to call a {} value (method '{}')", method.TypeName(), name);
  }
  method.Push(state_);
  Push(state_);
  ProtectedCall(state_, 1, args, 1);
  return Pop(state_);
}

std::vector<Value> Value::CallForAll(const std::vector<Arg>& args) const {
  lua_State* state = PushObject("call");
  const int base = lua_gettop(state) - 1;
  ProtectedCall(state, 0, args, LUA_MULTRET);
  luaL_checkstack(state, LUA_MINSTACK, "too many results");
  std::vector<Value> results;
  for (int i = base + 1; i <= lua_gettop(state); ++i) results.push_back(At(state, i));
  lua_settop(state, base);
  return results;
}

Context Value::context() const {
  if (state_ == nullptr) FailType("a table");
  return Context(state_);
}

void Value::FailType(std::string_view expected) const {
  throw base::Error("expected {}, got {}", expected, IsNumber() ? ToText() : TypeName());
}

lua_State* Value::PushObject(std::string_view action) const {
  if (state_ == nullptr) throw base::Error("attempt to {} a {} value", action, TypeName());
  Push(state_);
  return state_;
}

lua_State* Value::PushTable() const {
  if (!IsTable()) FailType("a table");
  Push(state_);
  return state_;
}

}  // namespace orvik::lua
