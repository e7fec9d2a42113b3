#include "orvik/dataset/file_reader.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/dataset/rows.h"
#include "orvik/dataset/text_parser.h"
#include "orvik/lua/api.h"
#include "orvik/lua/collector.h"
#include "orvik/lua/package.h"

namespace orvik::dataset {
namespace {

using lua::Value;

// Gives every table in the dataset below the hook record on top of the stack that record, and pops
// both.
void HookRows(lua_State* state) {
  for (lua_pushnil(state); lua_next(state, -3) != 0; lua_pop(state, 1)) {
    if (!lua_istable(state, -1)) continue;
    lua_pushvalue(state, -3);
    lua_setmetatable(state, -2);
  }
  lua_pop(state, 2);
}

// Follows the few kinds of statement that a dataset file is made of, by what they mean rather than
// by how our writer words them. Anything else is refused, never passed over.
class FileReader {
 public:
  FileReader(lua::Context context, std::string_view text, const std::string& source)
      : context_(context),
        parser_(context, text, source, [this](std::string_view name) { PushResolved(name); }),
        scopes_(1) {}

  // Reads the whole text. With `seal`, the rows of the dataset that it answers are made read-only
  // in the same pass that gives them the file's row hooks, or with `early` as they are read, which
  // spares that pass meeting each row again once the processor's caches have let it go. While the
  // collector runs, it would search the rows' extra tables all through the read, which costs more
  // than the pass: loading the region so took 6% more instructions.
  Value Read(bool seal, bool early = false) {
    seal_early_ = seal && early;
    Value dataset = ReadAll();
    if (seal && pending_hooks_ && pending_rows_ == dataset) {
      // A hook record with a finalizer would have the rows collected through it, had they been
      // given it now, and not before.
      if (IsEarlyRows(dataset) && pending_hooks_.Identity() == early_hooks_.Identity() &&
          pending_hooks_.RawGet("__gc").IsNil()) {
        SealNamedRows();
      } else {
        GiveUpEarlyRows();
        PushRowsAndHooks();
        SealRows(context_.raw(), -2, -1, &resolved_tables_);
        lua_pop(context_.raw(), 2);
      }
      pending_hooks_ = {};
      rows_sealed_ = true;
    }
    GiveUpEarlyRows();
    HookPendingRows();
    return dataset;
  }

  bool rows_sealed() const { return rows_sealed_; }

 private:
  // A table just written out for a local, while nothing but that local refers to it.
  struct Fresh {
    Value* local = nullptr;
    const void* table = nullptr;
  };

  Value ReadAll() {
    while (!parser_.Accept("return")) {
      if (parser_.AtEnd()) parser_.Fail("the file does not return its dataset");
      ReadStatement();
    }
    Value dataset = ReadTable();
    parser_.Accept(";");
    for (size_t open = scopes_.size(); open > 1; --open) ExpectBlockEnd();
    parser_.ExpectEnd();
    if (function_count_ > 0 &&
        (function_count_ > 1 || !row_hooks_ || !row_hooks_.RawGet("__newindex").IsFunction())) {
      parser_.Fail("the only function of a dataset file is the write hook of its rows");
    }
    return dataset;
  }

  void ReadStatement() {
    const Fresh fresh = std::exchange(fresh_, {});
    if (parser_.Accept(";")) return;
    const std::string_view word = parser_.ReadName();
    if (word == "local") {
      ReadLocal();
    } else if (word == "do") {
      scopes_.emplace_back();
    } else if (word == "end" && scopes_.size() > 1) {
      scopes_.pop_back();
      ForgetFoundLocals();
    } else if (word == "for") {
      ReadRowLoop(fresh);
    } else if (word == "setmetatable") {
      ReadSetMetatable();
    } else if (word == "function") {
      ReadHookDefinition();
    } else if (parser_.Accept("=")) {
      Value value = parser_.ReadValue();
      Local(word) = std::move(value);
    } else {
      ReadAssignment(Local(word));
    }
  }

  void ReadLocal() {
    const bool is_function = parser_.Accept("function");
    const std::string_view name = parser_.ReadName();
    Value value;
    bool written_out = false;
    if (is_function) {
      value = ReadWriteHook();
    } else if (parser_.Accept("=")) {
      written_out = parser_.AtTable();
      value = written_out && MayHoldRows(name) ? ReadEarlyRows() : parser_.ReadValue();
    }
    Value& local = scopes_.back()[name];
    local = std::move(value);
    FoundLocalOf(name) = {};  // the new one may hide one that was found
    if (written_out) fresh_ = {&local, local.Identity()};
  }

  // `function hooks.name() ... end` or `function hooks:name() ... end`, after its first word.
  void ReadHookDefinition() {
    const Value hooks = LocalTable(parser_.ReadName());
    if (IsEarlyRows(hooks)) GiveUpEarlyRows();
    if (!parser_.Accept(":")) parser_.Expect(".");
    const std::string_view name = parser_.ReadName();
    hooks.RawSet(name, ReadWriteHook());
  }

  // `table[key] = value` or `table.key = value`.
  void ReadAssignment(const Value& table) {
    const Value key = ReadIndex();
    if (!table.IsTable() || key.IsNil()) parser_.Fail("expected an assignment to a table's entry");
    if (IsEarlyRows(table)) GiveUpEarlyRows();
    if (pending_hooks_ && table == pending_rows_) HookPendingRows();
    parser_.Expect("=");
    table.RawSet(key, parser_.ReadValue());
  }

  // `for _, row in pairs(dataset) do setmetatable(row, hooks) end`, also with `next`, with the row
  // as `dataset[key]`, with a test that the row is a table, and with the row stored back.
  void ReadRowLoop(const Fresh& fresh) {
    const std::string_view key = parser_.ReadName();
    const std::string_view row = parser_.Accept(",") ? parser_.ReadName() : std::string_view();
    parser_.Expect("in");
    const bool by_next = parser_.Accept("next");
    ExpectAll(by_next ? Tokens{","} : Tokens{"pairs", "("});
    const std::string_view name = parser_.ReadName();
    if (by_next && parser_.Accept(",")) parser_.Expect("nil");
    ExpectAll(by_next ? Tokens{"do"} : Tokens{")", "do"});
    const auto expect_row = [&] {
      if (row.empty() || !parser_.Accept(row)) ExpectAll({name, "[", key, "]"});
    };

    const bool guarded = parser_.Accept("if");
    if (guarded) {
      ExpectAll({"type", "("});
      expect_row();
      ExpectAll({")", "=="});
      if (!parser_.Accept("'table'")) parser_.Expect("\"table\"");
      parser_.Expect("then");
    }
    if (parser_.Accept(name)) ExpectAll({"[", key, "]", "="});
    ExpectAll({"setmetatable", "("});
    expect_row();
    parser_.Expect(",");
    row_hooks_ = ReadTable();
    parser_.Expect(")");
    parser_.Accept(";");
    if (guarded) ExpectBlockEnd();
    ExpectBlockEnd();
    // The rows get their hooks when the text is read, or before a later statement changes them;
    // nothing in between looks at a row's hooks.
    HookPendingRows();
    pending_rows_ = LocalTable(name);
    if (IsEarlyRows(pending_rows_) && !TakeOverHooks(fresh)) GiveUpEarlyRows();
    pending_hooks_ = row_hooks_;
  }

  // The early rows' fields have the stand-in hook record. It can become the loop's record when that
  // was written out for a local in the statement just before, as nothing else can refer to it yet:
  // its entries move to the stand-in, which takes its place as the local. Keys other than names
  // would lie elsewhere in the stand-in, and a record's own hooks would not move, so such a record
  // is left to the general way, as are rows that are their own hooks.
  bool TakeOverHooks(const Fresh& fresh) {
    const void* const hooks = row_hooks_.Identity();
    if (fresh.local == nullptr || hooks != fresh.table || fresh.local->Identity() != hooks ||
        hooks == early_rows_.Identity()) {
      return false;
    }
    lua_State* state = context_.raw();
    const int top = lua_gettop(state);
    row_hooks_.Push(state);
    early_hooks_.Push(state);
    bool movable = lua_getmetatable(state, top + 1) == 0;
    for (lua_pushnil(state); movable && lua_next(state, top + 1) != 0;) {
      movable = lua_type(state, -2) == LUA_TSTRING;
      if (!movable) break;
      lua_pushvalue(state, -2);
      lua_insert(state, -2);
      lua_rawset(state, top + 2);
    }
    lua_settop(state, top);
    if (!movable) return false;
    *fresh.local = early_hooks_;
    row_hooks_ = early_hooks_;
    return true;
  }

  void PushRowsAndHooks() {
    pending_rows_.Push(context_.raw());
    pending_hooks_.Push(context_.raw());
  }

  void HookPendingRows() {
    if (!pending_hooks_) return;
    if (IsEarlyRows(pending_rows_)) GiveUpEarlyRows();
    PushRowsAndHooks();
    HookRows(context_.raw());
    pending_hooks_ = {};
  }

  Value ReadSetMetatable() {
    parser_.Expect("(");
    Value table = ReadTable();
    parser_.Expect(",");
    const Value hooks = ReadTable();
    parser_.Expect(")");
    // Hooks that a later statement gives a row win over the loop's; the dataset's own leave its
    // rows.
    if (pending_hooks_ && table != pending_rows_) HookPendingRows();
    table.SetMetatable(hooks);
    return table;
  }

  // Whatever a write hook says, it is there to refuse; its text is skipped.
  Value ReadWriteHook() {
    for (int open_blocks = 1; open_blocks > 0;) {
      const std::string_view token = parser_.ReadToken();
      if (token == "function" || token == "do" || token == "if") ++open_blocks;
      if (token == "end") --open_blocks;
    }
    ++function_count_;
    return WriteRefusal(context_);
  }

  // `createtable and createtable(n, 0) or {}`, after its first word.
  Value ReadPreallocation() {
    ExpectAll({"and", "createtable", "("});
    parser_.ReadValue();
    parser_.Expect(",");
    parser_.ReadValue();
    ExpectAll({")", "or", "{", "}"});
    return context_.NewTable();
  }

  void PushResolved(std::string_view name) {
    lua_State* state = context_.raw();
    if (name == "function") return ReadWriteHook().Push(state);
    if (name == "createtable") return ReadPreallocation().Push(state);
    if (name == "setmetatable") return ReadSetMetatable().Push(state);
    const Value& local = Local(name);
    if (local.IsNil()) parser_.Fail(fmt::format("\"{}\" is not set", name));
    const Value key = ReadIndex();
    if (!key.IsNil() && IsEarlyRows(local)) GiveUpEarlyRows();
    local.Push(state);
    if (key.IsNil()) {
      if (local.IsTable()) NoteResolved(local.Identity());
      return;
    }
    if (local.IsTable()) {
      key.Push(state);
      lua_rawget(state, -2);
      lua_remove(state, -2);
    } else {
      lua_pop(state, 1);
      lua_pushnil(state);
    }
    if (lua_isnil(state, -1)) parser_.Fail(fmt::format("{}[{}] is not set", name, key.ToText()));
    if (lua_istable(state, -1)) NoteResolved(lua_topointer(state, -1));
  }

  // Only a table that a name gives can stand in two places. Rows name the same few shared tables
  // over and over, so those noted last are kept where they are found without a search.
  void NoteResolved(const void* table) {
    constexpr int kRecentBits = std::countr_zero(kRecentlyResolved);
    const void*& recent =
        recently_resolved_[base::SlotOf(reinterpret_cast<std::uintptr_t>(table), kRecentBits)];
    if (recent == table) return;
    resolved_tables_.insert(table);
    recent = table;
  }

  // The key of `[key]` or `.key`; nil when neither follows.
  Value ReadIndex() {
    if (parser_.Accept(".")) return context_.NewValue(parser_.ReadName());
    if (!parser_.Accept("[")) return {};
    Value key = parser_.ReadValue();
    parser_.Expect("]");
    return key;
  }

  Value ReadTable() {
    Value table = parser_.ReadValue();
    if (!table.IsTable()) parser_.Fail(fmt::format("expected a table, got a {}", table.TypeName()));
    return table;
  }

  // The rows name the same few shared tables over and over, so the locals found last are kept by
  // their names' texts. A map's entries stay where they are until their scope ends.
  Value& Local(std::string_view name) {
    FoundLocal& kept = FoundLocalOf(name);
    if (kept.value != nullptr && kept.name == name) return *kept.value;
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
      if (const auto found = scope->find(name); found != scope->end()) {
        kept = {found->first, &found->second};
        return found->second;
      }
    }
    parser_.Fail(fmt::format("unknown name \"{}\"", name));
  }

  struct FoundLocal {
    std::string_view name;
    Value* value = nullptr;
  };

  FoundLocal& FoundLocalOf(std::string_view name) {
    return found_locals_[base::ShortHash(name) % found_locals_.size()];
  }

  void ForgetFoundLocals() { found_locals_.fill({}); }

  // Whether a `local name = {...}` may be the dataset, and its rows be sealed as they are read: the
  // first such table of the outermost scope that is not named as a shared table, as our writer
  // gives a file. The rows stay sealed while the rest of the file only hooks and returns them.
  bool MayHoldRows(std::string_view name) const {
    return seal_early_ && !early_tried_ && scopes_.size() == 1 && !name.starts_with("__rt_");
  }

  // Reads the table of the rows, and seals each row written out in it as soon as it is read.
  Value ReadEarlyRows() {
    early_tried_ = true;
    lua_State* state = context_.raw();
    lua_createtable(state, 0, 4);  // the size the file's own record reaches
    early_hooks_ = Value::At(state, -1);
    const int hooks = lua_gettop(state);
    const int names = PushRowHookNames(state);
    const TextParser::ItemHook seal = [this, state, hooks, names](bool written_out,
                                                                  lua::Integer position) {
      if (written_out) return SealFreshRow(state, hooks, names);
      // Later statements may change a table that a name gives, so it is sealed at the end.
      NoteNamedRow(position);
    };
    Value rows;
    lua::DropPushedOnThrow(state, [&] { rows = parser_.ReadValue(&seal); });
    lua_settop(state, hooks - 1);
    early_rows_ = rows;
    return rows;
  }

  // Adds the key and the table of the item on top of the stack to the early rows that a name gave.
  void NoteNamedRow(lua::Integer position) {
    lua_State* state = context_.raw();
    if (!early_named_) early_named_ = context_.NewTable();
    early_named_.Push(state);
    const auto count = static_cast<lua_Integer>(lua_rawlen(state, -1));
    if (position > 0) {
      lua_pushinteger(state, position);
    } else {
      lua_pushvalue(state, -3);
    }
    lua_rawseti(state, -2, count + 1);
    lua_pushvalue(state, -2);
    lua_rawseti(state, -2, count + 2);
    lua_pop(state, 1);
  }

  bool IsEarlyRows(const Value& table) const {
    return early_rows_ && table.Identity() == early_rows_.Identity();
  }

  // The file did hook and return the early rows: the rows that a name gave follow them.
  void SealNamedRows() {
    if (early_named_) {
      lua_State* state = context_.raw();
      early_rows_.Push(state);
      early_hooks_.Push(state);
      early_named_.Push(state);
      SealListedRows(state, -3, -2, -1, &resolved_tables_);
      lua_pop(state, 3);
    }
    early_rows_ = early_hooks_ = early_named_ = {};
  }

  // Something else than hooking and returning them reaches the early rows: they turn back into the
  // plain tables that the file wrote, before anything can see them sealed.
  void GiveUpEarlyRows() {
    if (!early_rows_) return;
    lua_State* state = context_.raw();
    early_rows_.Push(state);
    early_hooks_.Push(state);
    UnsealFreshRows(state, -2, -1);
    lua_pop(state, 2);
    early_rows_ = early_hooks_ = early_named_ = {};
  }

  const Value& LocalTable(std::string_view name) {
    const Value& local = Local(name);
    if (!local.IsTable()) parser_.Fail(fmt::format("\"{}\" is no table", name));
    return local;
  }

  void ExpectBlockEnd() {
    parser_.Expect("end");
    parser_.Accept(";");
  }

  using Tokens = std::vector<std::string_view>;
  void ExpectAll(const Tokens& tokens) {
    for (const std::string_view token : tokens) parser_.Expect(token);
  }

  lua::Context context_;
  TextParser parser_;
  std::vector<std::unordered_map<std::string_view, Value>> scopes_;
  std::array<FoundLocal, 64> found_locals_{};
  Value row_hooks_;
  int function_count_ = 0;
  // The last row loop's table and hooks, until the rows get them.
  Value pending_rows_;
  Value pending_hooks_;
  TableSet resolved_tables_;
  static constexpr size_t kRecentlyResolved = 32;
  std::array<const void*, kRecentlyResolved> recently_resolved_{};
  bool rows_sealed_ = false;
  Fresh fresh_;
  // The rows sealed as they were read: their table, the stand-in hook record that their fields
  // have, and the keys and tables of the rows that a name gave, to be sealed at the end. Nil
  // unless the file has so far done nothing else with them than hook them.
  bool seal_early_ = false;
  bool early_tried_ = false;
  Value early_rows_;
  Value early_hooks_;
  Value early_named_;
};

}  // namespace

Value ParseDatasetFile(lua::Context context, std::string_view text, const std::string& source) {
  return FileReader(context, text, source).Read(false);
}

std::string DatasetFile(const std::string& folder, std::string_view name) {
  return folder + "/" + lua::ModuleFileName(name);
}

std::vector<std::string> DatasetNames(const std::string& folder) {
  std::vector<std::string> names = base::ListFiles(folder, lua::kModuleExtension);
  for (std::string& name : names) {
    name.resize(name.size() - lua::kModuleExtension.size());
    name = base::ReplaceAll(name, '/', ".");
  }
  return names;
}

Value ReadDataset(lua::Context context, const std::string& folder, std::string_view name) {
  const std::string file = DatasetFile(folder, name);
  // Asked first, so that what is no file (a folder, a pipe, a device) is never opened.
  if (!base::IsFile(file)) throw base::Error("no such dataset \"{}\": no file {}", name, file);
  const base::FileBytes bytes = base::ReadFileBytes(file);
  const std::string_view text = bytes.view();
  const lua::CollectorHold hold(context,
                                4 * text.size());  // tables are about four times their text
  FileReader reader(context, text, file);
  Value dataset = reader.Read(true, hold.holding());
  FinishDataset(dataset, name, file, reader.rows_sealed());
  return dataset;
}

}  // namespace orvik::dataset
