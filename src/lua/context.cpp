/*
 * Makes script values, compiles chunks and drives coroutines by way of the interpreter's stack.
 * Most makers push a value and take it off again with Value::Pop, so the stack ends as it began.
 * NewFunction keeps a C++ body in a userdata as a closure's first upvalue; RunBody finds it there
 * and turns C++ exceptions into script errors. The other way round, failures to compile or resume
 * are thrown as ScriptError. State opens the interpreter and closes it together with its
 * allocator.
 */
#include "orvik/lua/context.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string_view>

#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/lua/api.h"
#include "orvik/lua/call.h"
#include "orvik/lua/small_blocks.h"
#include "orvik/lua/traceback.h"

namespace orvik::lua {
namespace {

// Names the metatable shared by all stored bodies; ReleaseBody checks for it before it casts.
constexpr const char* kBodyType = "orvik.Function";

// Leaves an empty function behind: another finalizer may still call it while the state closes.
int ReleaseBody(lua_State* state) {
  *static_cast<Function*>(luaL_checkudata(state, 1, kBodyType)) = nullptr;
  return 0;
}

// The interpreter's own errors and yields are no std::exception, and pass through.
int RunBody(lua_State* state) {
  try {
    // Made before anything is pushed, as it takes the height of the stack for the argument count.
    Call call(state);
    (*static_cast<Function*>(lua_touserdata(state, lua_upvalueindex(1))))(call);
    return call.result_count();
  } catch (const ScriptError& error) {
    // Passed on as it stands, whereas other exceptions get the caller's position in front, such as
    // "main.lua:12: ".
    lua_pushstring(state, error.what());
  } catch (const std::exception& error) {
    luaL_where(state, 1);
    lua_pushstring(state, error.what());
    lua_concat(state, 2);
  }
  // Raised outside the handlers, since lua_error does not return and the caught exception has to
  // be destroyed first.
  return lua_error(state);
}

// Upvalue 1 is the pause and the rest are the steps. The one stack slot is the value handed on.
int ContinueRoutine(lua_State* state, int /*status*/, lua_KContext next) {
  // With steps a and b, upvalue 2 is a and 3 is b; index 4 lies past the closure's values, reads
  // as none and ends the loop.
  for (int step = static_cast<int>(next); !lua_isnone(state, lua_upvalueindex(step)); ++step) {
    // Leaves exactly one slot: further arguments are dropped and a missing one becomes nil.
    lua_settop(state, 1);
    lua_pushvalue(state, lua_upvalueindex(step));
    lua_insert(state, 1);
    // The step's one result takes the slot and is the next step's argument. A step cannot yield by
    // itself, since lua_call has no continuation.
    lua_call(state, 1, 1);
    lua_pushvalue(state, lua_upvalueindex(1));
    // If the pause yields, this C frame is lost and the interpreter resumes in ContinueRoutine
    // with step + 1. If it simply returns, the loop goes on to the same step.
    lua_callk(state, 0, 0, step + 1, ContinueRoutine);
  }
  return 0;
}

// Starts at 2, the first step after the pause.
int StartRoutine(lua_State* state) { return ContinueRoutine(state, LUA_OK, 2); }

// Makes a closure of the value on top of the stack and `more`.
Value Close(lua_State* state, lua_CFunction function, Args more) {
  const int count = static_cast<int>(more.size());
  luaL_checkstack(state, count, "too many captured values");
  for (const Arg& arg : more) arg.Push(state);
  // Takes `count` values and the one that was on the stack before them, which becomes upvalue 1.
  lua_pushcclosure(state, function, count + 1);
  return Value::Pop(state);
}

Value TakeChunk(lua_State* state, int status) {
  // The loader leaves one value either way, the compiled function or the error message, so a
  // single pop fits both.
  Value result = Value::Pop(state);
  if (status != LUA_OK) throw ScriptError(result.ToText());
  return result;
}

// Warnings as the stand-alone interpreter gives them: off until "@on", each on a line of standard
// error after "Lua warning: ".
bool IsControl(lua_State* state, const char* message, int to_continue);

// Declared early because WarnOn and WarnContinued refer to each other.
void WarnContinued(void* state, const char* message, int to_continue);

void WarnOn(void* state, const char* message, int to_continue) {
  if (IsControl(static_cast<lua_State*>(state), message, to_continue)) return;
  std::fputs("Lua warning: ", stderr);
  WarnContinued(state, message, to_continue);
}

void WarnOff(void* state, const char* message, int to_continue) {
  // Control messages are still heeded, or "@on" could never turn warnings on again.
  IsControl(static_cast<lua_State*>(state), message, to_continue);
}

void WarnContinued(void* state, const char* message, int to_continue) {
  std::fputs(message, stderr);
  if (to_continue == 0) std::fputs("\n", stderr);
  // The pieces "a" and "b" of one warning print as "Lua warning: ab". After the last piece WarnOn
  // is back, so the next message gets its prefix.
  lua_setwarnf(static_cast<lua_State*>(state), to_continue != 0 ? WarnContinued : WarnOn, state);
}

bool IsControl(lua_State* state, const char* message, int to_continue) {
  // A control message comes in one piece, so a piece with more to follow is ordinary text.
  if (to_continue != 0 || message[0] != '@') return false;
  const std::string_view control = message + 1;
  if (control == "off") lua_setwarnf(state, WarnOff, state);
  if (control == "on") lua_setwarnf(state, WarnOn, state);
  // An unknown control such as "@other" changes nothing and is not printed either.
  return true;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer watches every block of its own malloc.
lua_State* NewState() { return luaL_newstate(); }
void CloseState(lua_State* state) { lua_close(state); }
#else
lua_State* NewState() {
  auto blocks = std::make_unique<SmallBlocks>();
  lua_State* state = lua_newstate(SmallBlocks::Allocate, blocks.get());
  // The allocator is still held by the unique_ptr here and is freed on return.
  if (state == nullptr) return nullptr;
  blocks.release();  // NOLINT(bugprone-unused-return-value): the state owns it now
  lua_setwarnf(state, WarnOff, state);
  return state;
}

void CloseState(lua_State* state) {
  void* blocks = nullptr;
  // Fetched before the close, which ends the state. The allocator is deleted only afterwards,
  // because closing still frees blocks through it.
  lua_getallocf(state, &blocks);
  lua_close(state);
  delete static_cast<SmallBlocks*>(blocks);
}
#endif

lua_State* Open() {
  lua_State* state = NewState();
  if (state == nullptr) throw std::bad_alloc();
  // An error outside any protected call would otherwise end the process.
  lua_atpanic(state, [](lua_State* failed) -> int {
    // Null when the error is neither a string nor a number, for instance a table.
    const char* message = lua_tostring(failed, -1);
    throw ScriptError(message != nullptr ? message : "error object is not a string");
  });
  // Comes after the panic handler, so that an error while the libraries open is thrown too.
  luaL_openlibs(state);
  return state;
}

}  // namespace

Value Context::NewValue(Arg value) const {
  value.Push(state_);
  return Value::Pop(state_);
}

Value Context::NewTable(int list_size, int field_count) const {
  lua_createtable(state_, list_size, field_count);
  return Value::Pop(state_);
}

Value Context::NewList(Args items) const {
  Value list = NewTable(static_cast<int>(items.size()));
  for (const Arg& item : items) list.Append(item);
  return list;
}

Value Context::NewRecord(std::initializer_list<std::pair<std::string_view, Arg>> fields) const {
  Value record = NewTable(0, static_cast<int>(fields.size()));
  for (const auto& [name, value] : fields) record.RawSet(name, value);
  return record;
}

Value Context::NewFunction(Function body, Args captured) const {
  // Begins as an empty function, so the memory holds a valid object before any later call can
  // raise an error.
  auto* stored = new (lua_newuserdatauv(state_, sizeof(Function), 0)) Function();
  // Nonzero only the first time in a state, so `__gc` is set once.
  if (luaL_newmetatable(state_, kBodyType) != 0) {
    lua_pushcfunction(state_, ReleaseBody);
    lua_setfield(state_, -2, "__gc");
  }
  // The interpreter marks an object for finalization when it gets its metatable, so `__gc` must be
  // in place by now.
  lua_setmetatable(state_, -2);
  *stored = std::move(body);
  // The userdata is still on top of the stack and becomes upvalue 1, which keeps it alive as long
  // as the closure.
  return Close(state_, RunBody, captured);
}

Value Context::NewRoutine(const Value& pause, Args steps) const {
  pause.Push(state_);
  return Close(state_, StartRoutine, steps);
}

Value Context::Globals() const {
  lua_pushglobaltable(state_);
  return Value::Pop(state_);
}

Value Context::Registry() const { return Value::At(state_, LUA_REGISTRYINDEX); }

Value Context::Global(std::string_view path) const {
  // "coroutine.yield" splits at its last dot into "coroutine", which must be set, and "yield",
  // which may be nil.
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return Globals().Get(path);
  return RequiredGlobal(path.substr(0, dot)).Get(path.substr(dot + 1));
}

Value Context::RequiredGlobal(std::string_view path) const {
  Value value = Global(path);
  if (value.IsNil()) throw base::Error("the global '{}' is not set", path);
  return value;
}

Value Context::CompileFile(const std::string& path) const {
  // c_str() would end at the zero byte and name a different file.
  if (base::HasZeroByte(path)) throw ScriptError("a file name holds a zero byte");
  // The mode "t" takes source text only and refuses precompiled chunks.
  const int status = luaL_loadfilex(state_, path.c_str(), "t");
  if (status != LUA_OK) throw ScriptError(NameInFull(*this, Value::Pop(state_).ToText(), path));
  return Value::Pop(state_);
}

Value Context::Compile(std::string_view text, const std::string& source) const {
  // The "@" tells the interpreter that the name is a file's, so messages show it as a path.
  const std::string name = "@" + source;
  return TakeChunk(state_, luaL_loadbufferx(state_, text.data(), text.size(), name.c_str(), "t"));
}

Value Context::Require(std::string_view module) const {
  return RequiredGlobal("require").Call({module});
}

void Context::Print(std::string_view line) const { RequiredGlobal("print").Call({line}); }

void Context::Write(std::string_view text) const {
  const std::vector<Value> results = RequiredGlobal("io.write").CallForAll({text});
  // io.write answers nil and a message when it fails, and the file when it succeeds.
  if (results.size() > 1 && results[0].IsNil()) {
    throw base::Error("cannot write the output: {}", results[1].ToText());
  }
}

State::State() : Context(Open()) {}

State::~State() { CloseState(raw()); }

// lua_newthread leaves the thread on the creator's stack, where anchor_ picks it up, so thread_
// has to be initialised first. The anchor keeps the collector from freeing the thread.
Coroutine::Coroutine(const Value& function)
    : thread_(lua_newthread(function.context().raw())),
      anchor_(Value::Pop(function.context().raw())) {
  function.Push(thread_);
}

bool Coroutine::Resume() {
  int results = 0;
  const int status = lua_resume(thread_, anchor_.context().raw(), 0, &results);
  if (status != LUA_OK && status != LUA_YIELD) {
    // The error lies on the thread's own stack and is moved to the creator's, where Value::Pop
    // takes it.
    lua_xmove(thread_, anchor_.context().raw(), 1);
    throw ScriptError(Value::Pop(anchor_.context().raw()).ToText());
  }
  // Yielded or returned values are dropped, so the thread's stack does not grow from step to step.
  lua_pop(thread_, results);
  return status == LUA_YIELD;
}

}  // namespace orvik::lua
