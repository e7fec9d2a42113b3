#include "orvik/lua/traceback.h"

#include "orvik/lua/api.h"

namespace orvik::lua {
namespace {

std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string result;
  size_t start = 0;
  for (size_t found = text.find(from); found != std::string_view::npos;
       found = text.find(from, start)) {
    result.append(text.substr(start, found - start)).append(to);
    start = found + from.size();
  }
  return result.append(text.substr(start));
}

// The message handler. Level 1 is the function that raised.
int AddTraceback(lua_State* state) {
  const char* message = lua_tostring(state, 1);
  if (message == nullptr) {
    if (luaL_callmeta(state, 1, "__tostring") != 0 && lua_type(state, -1) == LUA_TSTRING) return 1;
    message = lua_pushfstring(state, "(error object is a %s value)", luaL_typename(state, 1));
  }
  luaL_traceback(state, state, message, 1);
  std::string text = lua_tostring(state, -1);
  lua_Debug frame;
  for (int level = 1; lua_getstack(state, level, &frame) != 0; ++level) {
    lua_getinfo(state, "S", &frame);
    const std::string_view name(frame.short_src);
    if (frame.source[0] == '@' && name != frame.source + 1) {
      text = ReplaceText(text, name, frame.source + 1);
    }
  }
  lua_pushlstring(state, text.data(), text.size());
  return 1;
}

}  // namespace

void CallWithTraceback(const Value& function, const std::vector<Arg>& args) {
  lua_State* state = function.context().raw();
  const int base = lua_gettop(state);
  const int count = static_cast<int>(args.size());
  luaL_checkstack(state, count + 2, "too many arguments");
  lua_pushcfunction(state, AddTraceback);
  function.Push(state);
  for (const Arg& arg : args) arg.Push(state);
  const int status = lua_pcall(state, count, 0, base + 1);
  if (status == LUA_OK) {
    lua_settop(state, base);
    return;
  }
  const char* text = lua_tostring(state, -1);
  std::string message = text != nullptr ? text : "error object is not a string";
  lua_settop(state, base);
  throw ScriptError(message);
}

std::string NameInFull(Context context, std::string_view message, const std::string& file) {
  lua_State* state = context.raw();
  const std::string source = "@" + file;
  // The interpreter's own shortening, asked of an empty chunk under that name.
  luaL_loadbufferx(state, "", 0, source.c_str(), "t");
  lua_Debug chunk;
  lua_getinfo(state, ">S", &chunk);
  return ReplaceText(message, chunk.short_src, file);
}

}  // namespace orvik::lua
