#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct lua_State;

namespace orvik::lua {

class Context;
class Value;
struct Entry;

using Integer = std::int64_t;

// An error that Lua code raised. It goes back to a calling script with its message unchanged.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Anything that can be handed to Lua. It borrows, so it is only ever a parameter.
class Arg {
 public:
  Arg(std::nullptr_t) {}
  Arg(bool boolean) : held_(boolean) {}
  Arg(std::integral auto integer) : held_(static_cast<Integer>(integer)) {}
  Arg(double number) : held_(number) {}
  Arg(const char* text) : held_(std::string_view(text)) {}
  Arg(std::string_view text) : held_(text) {}
  Arg(const std::string& text) : held_(std::string_view(text)) {}
  Arg(const Value& value) : held_(&value) {}

  void Push(lua_State* state) const;

 private:
  std::variant<std::monostate, bool, Integer, double, std::string_view, const Value*> held_;
};

using Args = std::initializer_list<Arg>;

// A Lua value, kept alive by this handle. Copies refer to the same table or function.
//
// A handle works on the thread it came from and must not outlive it. One obtained inside a native
// function may belong to a coroutine: keep it in a captured value, not in a C++ object.
class Value {
 public:
  Value() = default;
  explicit Value(bool boolean) : kind_(Kind::kBoolean), integer_(boolean ? 1 : 0) {}
  explicit Value(Integer integer) : kind_(Kind::kInteger), integer_(integer) {}
  explicit Value(double number) : kind_(Kind::kFloat), number_(number) {}
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value();

  static Value At(lua_State* state, int index);
  static Value Pop(lua_State* state);
  void Push(lua_State* state) const;

  bool IsNil() const { return kind_ == Kind::kNil; }
  bool IsBoolean() const { return kind_ == Kind::kBoolean; }
  bool IsInteger() const { return kind_ == Kind::kInteger; }
  bool IsNumber() const { return IsInteger() || kind_ == Kind::kFloat; }
  bool IsString() const { return kind_ == Kind::kString; }
  bool IsTable() const { return kind_ == Kind::kTable; }
  bool IsFunction() const { return kind_ == Kind::kFunction; }

  // Neither nil nor false.
  explicit operator bool() const { return !IsNil() && !(IsBoolean() && integer_ == 0); }

  // These throw for a value of another type; a whole float passes as an integer.
  Integer AsInteger() const;
  double AsNumber() const;
  std::string_view AsString() const;  // valid while a handle to the string lives

  // As `tonumber`, `tostring` and `type` answer.
  Value ToNumber() const;
  std::string ToText() const;
  std::string_view TypeName() const;

  // Tells tables, functions and other objects apart.
  const void* Identity() const { return address_; }

  // As `rawequal`.
  bool operator==(const Value& other) const;

  // Indexing as a script does it, hooks included.
  Value Get(Arg key) const;
  void Set(Arg key, Arg value) const;

  // The rest of the table operations are raw, and throw unless the value is a table.
  Value RawGet(Arg key) const;
  void RawSet(Arg key, Arg value) const;
  void Append(Arg value) const;
  Value Subtable(Arg key) const;       // the entry, set to a new table first when it is nil
  std::vector<Value> List() const;     // positions 1, 2, ... up to the first gap
  std::vector<Entry> Entries() const;  // a snapshot, in no particular order
  Value Metatable() const;             // also a protected one
  void SetMetatable(const Value& metatable) const;

  // Calls the value, or its member as `value:name(...)`, and answers the first result. An error
  // comes out as ScriptError.
  Value Call(Args args = {}) const;
  Value CallMethod(std::string_view name, Args args = {}) const;
  std::vector<Value> CallForAll(const std::vector<Arg>& args) const;

  // The thread of a string, table, function or other object.
  Context context() const;

 private:
  enum class Kind : std::uint8_t {
    kNil,
    kBoolean,
    kInteger,
    kFloat,
    kString,
    kTable,
    kFunction,
    kUserdata,
    kThread
  };

  [[noreturn]] void FailType(std::string_view expected) const;
  lua_State* PushObject(std::string_view action) const;
  lua_State* PushTable() const;

  Kind kind_ = Kind::kNil;
  int reference_ = 0;           // the registry slot, when state_ is set
  lua_State* state_ = nullptr;  // set for strings and objects
  const void* address_ = nullptr;
  Integer integer_ = 0;  // also a boolean, or a string's length
  double number_ = 0;
};

struct Entry {
  Value key;
  Value value;
};

}  // namespace orvik::lua
