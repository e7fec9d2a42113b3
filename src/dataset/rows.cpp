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
  // In this order the four share their record's four places with fewer moves.
  lua_pushvalue(state, names + 3);
  lua_pushboolean(state, 0);
  lua_rawset(state, -3);
  lua_pushvalue(state, names + 2);
  lua_pushcfunction(state, PairsOfRow);
  lua_rawset(state, -3);
  lua_pushvalue(state, names + 1);
  lua_pushcfunction(state, RefuseWrite);
  lua_rawset(state, -3);
  lua_pushvalue(state, names);
  lua_pushvalue(state, fields);
  lua_rawset(state, -3);
  // A fifth hook doubles the record's size, so only the rare row with a list part gets it.
  if (lua_rawlen(state, fields) > 0) {
    lua_pushcfunction(state, LengthOfRow);
    lua_setfield(state, -2, "__len");
  }
  lua_setmetatable(state, -2);
}

}  // namespace

void SealRows(lua_State* state, int dataset, int hooks, const TableSet* maybe_shared) {
  dataset = lua_absindex(state, dataset);
  hooks = hooks == 0 ? 0 : lua_absindex(state, hooks);
  luaL_checkstack(state, LUA_MINSTACK, nullptr);
  const int names = lua_gettop(state) + 1;
  for (const char* name : {"__index", "__newindex", "__pairs", "__metatable"}) {
    lua_pushstring(state, name);
  }
  // From fields to row, so that keys that shared a table share a row; made when first needed.
  lua_pushnil(state);
  const int sealed = names + 4;
  const int key = sealed + 1;
  const int fields = sealed + 3;

  for (lua_pushnil(state); lua_next(state, dataset) != 0; lua_settop(state, key)) {
    if (!lua_istable(state, -1)) continue;
    if (hooks != 0) {
      lua_pushvalue(state, hooks);
      lua_setmetatable(state, -2);
    }
    if (maybe_shared == nullptr) PushOwnFields(state);
    const bool shared = maybe_shared == nullptr || maybe_shared->contains(lua_topointer(state, -1));
    if (maybe_shared != nullptr) lua_pushvalue(state, -1);
    lua_pushvalue(state, key);
    if (!shared) {
      PushRow(state, fields, names);
    } else {
      if (lua_isnil(state, sealed)) {
        lua_newtable(state);
        lua_replace(state, sealed);
      }
      lua_pushvalue(state, fields);
      if (lua_rawget(state, sealed) == LUA_TNIL) {
        lua_pop(state, 1);
        PushRow(state, fields, names);
        lua_pushvalue(state, fields);
        lua_pushvalue(state, -2);
        lua_rawset(state, sealed);
      }
    }
    lua_rawset(state, dataset);
  }
  lua_settop(state, names - 1);
}

void FinishDataset(const lua::Value& dataset, std::string_view name, std::string_view file,
                   bool rows_sealed) {
  if (!rows_sealed) {
    lua_State* state = dataset.context().raw();
    dataset.Push(state);
    SealRows(state, -1, 0, nullptr);
    lua_pop(state, 1);
  }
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
