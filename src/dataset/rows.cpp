#include "orvik/dataset/rows.h"

#include "orvik/dataset/schema.h"
#include "orvik/lua/api.h"
#include "orvik/lua/context.h"

namespace orvik::dataset {
namespace {

int RefuseWrite(lua_State* state) { return luaL_error(state, "%s", kReadOnlyMessage.data()); }

// Iterates on the row, not on its fields, so that `pairs` hands out nothing writable.
int NextField(lua_State* state) {
  luaL_checktype(state, 1, LUA_TTABLE);
  lua_settop(state, 2);
  lua_pushvalue(state, 1);
  PushOwnFields(state);
  lua_pushvalue(state, 2);
  if (lua_next(state, -2) != 0) return 2;
  lua_pushnil(state);
  return 1;
}

int PairsOfRow(lua_State* state) {
  lua_settop(state, 1);
  lua_pushcfunction(state, NextField);
  lua_insert(state, 1);
  return 2;
}

int LengthOfRow(lua_State* state) {
  lua_settop(state, 1);
  PushOwnFields(state);
  lua_pushinteger(state, static_cast<lua_Integer>(lua_rawlen(state, -1)));
  return 1;
}

// Pushes a read-only row over the table at the stack index `fields`.
void PushRow(lua_State* state, int fields) {
  lua_newtable(state);
  lua_createtable(state, 0, 4);
  lua_pushvalue(state, fields);
  lua_setfield(state, -2, "__index");
  lua_pushcfunction(state, RefuseWrite);
  lua_setfield(state, -2, "__newindex");
  lua_pushcfunction(state, PairsOfRow);
  lua_setfield(state, -2, "__pairs");
  lua_pushboolean(state, 0);
  lua_setfield(state, -2, "__metatable");
  // A fifth hook doubles the record's size, so only the rare row with a list part gets it.
  if (lua_rawlen(state, fields) > 0) {
    lua_pushcfunction(state, LengthOfRow);
    lua_setfield(state, -2, "__len");
  }
  lua_setmetatable(state, -2);
}

void SealRows(const lua::Value& dataset) {
  lua_State* state = dataset.context().raw();
  luaL_checkstack(state, LUA_MINSTACK, nullptr);
  lua_newtable(state);
  const int sealed = lua_gettop(state);  // fields to row: keys that shared a table share a row
  dataset.Push(state);
  const int rows = sealed + 1;
  const int key = sealed + 2;
  const int fields = sealed + 4;
  for (lua_pushnil(state); lua_next(state, rows) != 0; lua_settop(state, key)) {
    if (!lua_istable(state, -1)) continue;
    PushOwnFields(state);
    lua_pushvalue(state, key);
    lua_pushvalue(state, fields);
    if (lua_rawget(state, sealed) == LUA_TNIL) {
      lua_pop(state, 1);
      PushRow(state, fields);
      lua_pushvalue(state, fields);
      lua_pushvalue(state, -2);
      lua_rawset(state, sealed);
    }
    lua_rawset(state, rows);
  }
  lua_pop(state, 2);
}

}  // namespace

void FinishDataset(const lua::Value& dataset, std::string_view name, std::string_view file) {
  SealRows(dataset);
  dataset.RawSet(kNameKey, name);
  dataset.RawSet(kSourceFileKey, file);
}

lua::Value OwnFields(const lua::Value& table) {
  lua_State* state = table.context().raw();
  table.Push(state);
  PushOwnFields(state);
  lua_remove(state, -2);
  return lua::Value::Pop(state);
}

void PushOwnFields(lua_State* state) {
  if (luaL_getmetafield(state, -1, "__pairs") != LUA_TNIL) {
    const bool is_row = lua_tocfunction(state, -1) == PairsOfRow;
    lua_pop(state, 1);
    const int hook = is_row ? luaL_getmetafield(state, -1, "__index") : LUA_TNIL;
    if (hook == LUA_TTABLE) return;
    if (hook != LUA_TNIL) lua_pop(state, 1);
  }
  lua_pushvalue(state, -1);
}

lua::Value Defaults(const lua::Value& dataset) {
  const lua::Value tags = dataset.Metatable();
  lua::Value defaults = tags ? tags.RawGet("__default") : lua::Value();
  return defaults.IsTable() ? defaults : lua::Value();
}

lua::Value WriteRefusal(lua::Context context) {
  lua_pushcfunction(context.raw(), RefuseWrite);
  return lua::Value::Pop(context.raw());
}

}  // namespace orvik::dataset
