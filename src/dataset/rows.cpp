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

// What making a dataset's rows read-only keeps on the stack: the names of the hooks, and a table
// from fields to row, so that keys that shared a table share a row, made when first needed.
struct Sealing {
  lua_State* state;
  int dataset;
  int hooks;
  const TableSet* maybe_shared;
  int names;
  int sealed;
};

Sealing StartSealing(lua_State* state, int dataset, int hooks, const TableSet* maybe_shared) {
  Sealing sealing{.state = state,
                  .dataset = lua_absindex(state, dataset),
                  .hooks = hooks == 0 ? 0 : lua_absindex(state, hooks),
                  .maybe_shared = maybe_shared};
  sealing.names = PushRowHookNames(state);
  lua_pushnil(state);
  sealing.sealed = lua_gettop(state);
  return sealing;
}

// Makes the table on top of the stack, which stands under the key at the stack index `key` just
// below it, a read-only row. What it leaves above the key is for the caller to drop.
void SealEntry(const Sealing& sealing, int key) {
  lua_State* const state = sealing.state;
  if (sealing.hooks != 0) {
    lua_pushvalue(state, sealing.hooks);
    lua_setmetatable(state, -2);
  }
  if (sealing.maybe_shared == nullptr) PushOwnFields(state);
  const int fields = sealing.maybe_shared == nullptr ? key + 2 : key + 1;
  const bool shared = sealing.maybe_shared == nullptr ||
                      sealing.maybe_shared->contains(lua_topointer(state, fields));
  lua_pushvalue(state, key);
  if (!shared) {
    PushRow(state, fields, sealing.names);
  } else {
    if (lua_isnil(state, sealing.sealed)) {
      lua_newtable(state);
      lua_replace(state, sealing.sealed);
    }
    lua_pushvalue(state, fields);
    if (lua_rawget(state, sealing.sealed) == LUA_TNIL) {
      lua_pop(state, 1);
      PushRow(state, fields, sealing.names);
      lua_pushvalue(state, fields);
      lua_pushvalue(state, -2);
      lua_rawset(state, sealing.sealed);
    }
  }
  lua_rawset(state, sealing.dataset);
}

}  // namespace

void SealRows(lua_State* state, int dataset, int hooks, const TableSet* maybe_shared) {
  const int top = lua_gettop(state);
  const Sealing sealing = StartSealing(state, dataset, hooks, maybe_shared);
  const int key = sealing.sealed + 1;
  for (lua_pushnil(state); lua_next(state, sealing.dataset) != 0; lua_settop(state, key)) {
    if (lua_istable(state, -1)) SealEntry(sealing, key);
  }
  lua_settop(state, top);
}

void SealListedRows(lua_State* state, int dataset, int hooks, int entries,
                    const TableSet* maybe_shared) {
  const int top = lua_gettop(state);
  entries = lua_absindex(state, entries);
  const Sealing sealing = StartSealing(state, dataset, hooks, maybe_shared);
  const auto listed = static_cast<lua_Integer>(lua_rawlen(state, entries));
  for (lua_Integer item = 1; item < listed; item += 2) {
    lua_rawgeti(state, entries, item);
    lua_pushvalue(state, -1);
    lua_rawget(state, sealing.dataset);
    lua_rawgeti(state, entries, item + 1);
    const bool still_there = lua_istable(state, -1) && lua_rawequal(state, -1, -2) != 0;
    lua_pop(state, 1);
    if (still_there) SealEntry(sealing, sealing.sealed + 1);
    lua_settop(state, sealing.sealed);
  }
  lua_settop(state, top);
}

int PushRowHookNames(lua_State* state) {
  luaL_checkstack(state, LUA_MINSTACK, nullptr);
  const int names = lua_gettop(state) + 1;
  for (const char* name : {"__index", "__newindex", "__pairs", "__metatable"}) {
    lua_pushstring(state, name);
  }
  return names;
}

void SealFreshRow(lua_State* state, int hooks, int names) {
  lua_pushvalue(state, hooks);
  lua_setmetatable(state, -2);
  PushRow(state, lua_gettop(state), names);
  lua_replace(state, -2);
}

void UnsealFreshRows(lua_State* state, int dataset, int hooks) {
  dataset = lua_absindex(state, dataset);
  hooks = lua_absindex(state, hooks);
  luaL_checkstack(state, LUA_MINSTACK, nullptr);
  const int key = lua_gettop(state) + 1;
  for (lua_pushnil(state); lua_next(state, dataset) != 0; lua_settop(state, key)) {
    // Such a row's read hook is its fields, and they alone have those hooks.
    if (!lua_istable(state, -1) || lua_getmetatable(state, -1) == 0) continue;
    lua_pushstring(state, "__index");
    if (lua_rawget(state, -2) != LUA_TTABLE || lua_getmetatable(state, -1) == 0 ||
        lua_rawequal(state, -1, hooks) == 0) {
      continue;
    }
    lua_pop(state, 1);
    lua_pushnil(state);
    lua_setmetatable(state, -2);
    lua_pushvalue(state, key);
    lua_insert(state, -2);
    lua_rawset(state, dataset);
  }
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
  if (lua_getmetatable(state, -1) != 0) {
    PushOwnFieldsOverHooks(state);
  } else {
    lua_pushvalue(state, -1);
  }
}

bool PushOwnFieldsOverHooks(lua_State* state) {
  lua_pushstring(state, "__pairs");
  lua_rawget(state, -2);
  const bool is_row = lua_tocfunction(state, -1) == PairsOfRow;
  lua_pop(state, 1);
  if (is_row) {
    lua_pushstring(state, "__index");
    if (lua_rawget(state, -2) == LUA_TTABLE) {
      lua_remove(state, -2);
      return false;
    }
    lua_pop(state, 1);
  }
  lua_pop(state, 1);
  lua_pushvalue(state, -1);
  return !is_row;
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
