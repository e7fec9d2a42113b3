#pragma once

#include <string_view>
#include <unordered_set>

#include "orvik/lua/value.h"

// Read-only rows. A write hook only sees absent fields, so a loaded row is an empty table whose
// read hook is the table of its own fields, whose read hook in turn is the defaults record. Reading
// a field thus stays inside the interpreter.
namespace orvik::dataset {

inline constexpr std::string_view kReadOnlyMessage = "Attempt to modify read-only table";

// Tables known by their address, as lua_topointer gives it.
using TableSet = std::unordered_set<const void*>;

// Makes every table in the dataset at the stack index `dataset` a read-only row. With `hooks` (a
// stack index, or 0 for none) each table first gets that hook record, as a dataset file's loop
// gives it. Only the tables in `maybe_shared` may stand under several keys, and they are plain
// tables; without the set any row may be shared, or already be read-only.
void SealRows(lua_State* state, int dataset, int hooks, const TableSet* maybe_shared);

// SealRows for only the entries that the list at the stack index `entries` names, as a key and a
// table in turn: each table that still stands under its key. A key may be named more than once.
void SealListedRows(lua_State* state, int dataset, int hooks, int entries,
                    const TableSet* maybe_shared);

// Pushes the names of the four hooks of a read-only row, for SealFreshRow, and answers the stack
// index of the first.
int PushRowHookNames(lua_State* state);

// Gives the table on top of the stack, which nothing else refers to, the hook record at the stack
// index `hooks` and puts a read-only row over it in its place. `names` is where PushRowHookNames
// left the names.
void SealFreshRow(lua_State* state, int hooks, int names);

// Undoes SealFreshRow for every row of the dataset at `dataset` whose fields have the hook record
// at `hooks`: its fields stand under its key again, without hooks.
void UnsealFreshRows(lua_State* state, int dataset, int hooks);

// Makes what a dataset file answered a loaded dataset: its rows turn read-only, unless they already
// are, and it is told its `__name` and `__sourcefile`.
void FinishDataset(const lua::Value& dataset, std::string_view name, std::string_view file,
                   bool rows_sealed = false);

// What a table itself holds: a read-only row's own fields, or else the table. Only for reading.
lua::Value OwnFields(const lua::Value& table);

// OwnFields of the table on top of the stack, pushed above it.
void PushOwnFields(lua_State* state);

// PushOwnFields for a table whose hooks lie on top of the stack, above it, in their place. Answers
// whether every table with those hooks holds its own fields: whether they are not a read-only
// row's.
bool PushOwnFieldsOverHooks(lua_State* state);

// A dataset's `__default`; nil when it has none.
lua::Value Defaults(const lua::Value& dataset);

// A function that raises kReadOnlyMessage.
lua::Value WriteRefusal(lua::Context context);

}  // namespace orvik::dataset
