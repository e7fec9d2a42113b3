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

// Pushes a read-only row over the table at the stack index `fields`. The names of the four hooks
// lie from the index `names` on, which spares looking them up for every row.
void PushRow(lua_State* state, int fields, int names) {
  lua_newtable(state);
  lua_createtable(state, 0, 4);
  lua_pushvalue(state, names);
  lua_pushvalue(state, fields);
  lua_rawset(state, -3);
  lua_pushvalue(state, names + 1);
  lua_pushcfunction(state, RefuseWrite);
  lua_rawset(state, -3);
  lua_pushvalue(state, names + 2);
  lua_pushcfunction(state, PairsOfRow);
  lua_rawset(state, -3);
  lua_pushvalue(state, names + 3);
  lua_pushboolean(state, 0);
  lua_rawset(state, -3);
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
  const int names = lua_gettop(state) + 1;
  for (const char* name : {"__index", "__newindex", "__pairs", "__metatable"}) {
    lua_pushstring(state, name);
  }
  dataset.Push(state);
  const int rows = lua_gettop(state);
  const int sealed = rows + 1;  // from fields to row: keys that shared a table share a row
  const int key = rows + 2;
  const int fields = rows + 4;

  int count = 0;
  for (lua_pushnil(state); lua_next(state, rows) != 0; lua_pop(state, 1)) ++count;
  lua_createtable(state, 0, count);
  for (lua_pushnil(state); lua_next(state, rows) != 0; lua_settop(state, key)) {
    if (!lua_istable(state, -1)) continue;
    PushOwnFields(state);
    lua_pushvalue(state, key);
    lua_pushvalue(state, fields);
    if (lua_rawget(state, sealed) == LUA_TNIL) {
      lua_pop(state, 1);
      PushRow(state, fields, names);
      lua_pushvalue(state, fields);
      lua_pushvalue(state, -2);
      lua_rawset(state, sealed);
    }
    lua_rawset(state, rows);
  }
  lua_settop(state, names - 1);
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
