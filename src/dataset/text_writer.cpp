#include "orvik/dataset/text_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "orvik/base/error.h"
#include "orvik/dataset/key_order.h"
#include "orvik/dataset/nesting.h"
#include "orvik/dataset/rows.h"
#include "orvik/lua/api.h"
#include "orvik/lua/syntax.h"

namespace orvik::dataset {
namespace {

// The compiler gives a function about this many registers. Locals take one each, and a table
// constructor holds up to kListBatch list items in registers before it stores them.
constexpr int kRegisters = 250;
constexpr int kListBatch = 50;

// "%.14g" shows every digit of an integer below this, which is as far as dictionary text goes.
constexpr lua_Integer kShortInteger = 100'000'000'000'000;

// The interpreter reads the digits of the least integer as a float too large for an integer, and a
// hexadecimal integer wraps around.
constexpr std::string_view kLeastInteger = "0x8000000000000000";

// The letter that follows the backslash, or 0 for a byte that stands as it is.
char EscapeLetter(char byte, Dialect dialect) {
  if (byte == '\n') return 'n';
  if (byte == '\r') return 'r';
  if (byte == '\\' || byte == '\'') return byte;
  if (dialect == Dialect::kDictionary) return 0;
  switch (byte) {
    case '\t':
      return 't';
    case '\a':
      return 'a';
    case '\b':
      return 'b';
    case '"':
      return byte;
    case '\v':
      return 'v';
    case '\f':
      return 'f';
    default:
      return 0;
  }
}

void AppendQuoted(std::string& out, std::string_view text, Dialect dialect) {
  const char quote = dialect == Dialect::kDictionary ? '\'' : '"';
  out += quote;
  for (const char byte : text) {
    const char letter = EscapeLetter(byte, dialect);
    if (letter != 0) out += '\\';
    out += letter != 0 ? letter : byte;
  }
  out += quote;
}

bool IsListKey(lua_State* state, int index, lua_Integer length) {
  const lua_Integer key = lua_isinteger(state, index) ? lua_tointeger(state, index) : 0;
  return key >= 1 && key <= length;
}

lua_Integer ListLength(lua_State* state, int table) {
  lua_Integer length = 0;
  while (lua_rawgeti(state, table, length + 1) != LUA_TNIL) {
    lua_pop(state, 1);
    ++length;
  }
  lua_pop(state, 1);
  return length;
}

// Works on the value on top of the stack, and leaves the stack as it found it.
class TextWriter {
 public:
  TextWriter(lua_State* state, const TextOptions& options)
      : state_(state), options_(options), dictionary_(options.dialect == Dialect::kDictionary) {}

  std::string Write() && {
    Indent(options_.depth);
    const bool is_file = options_.dialect == Dialect::kFile;
    WriteValue(options_.depth, is_file ? kRegisters - options_.live_locals : kPlenty);
    return std::move(out_);
  }

 private:
  // In place of a count of free registers, where there is no need to count.
  static constexpr int kPlenty = 1 << 20;

  // A table whose items are being written.
  struct OpenTable {
    int index;
    int item_depth;
    int item_registers;
    bool empty = true;
  };

  void WriteValue(int depth, int registers) {
    if (PushName()) {
      out_ += lua::Value::Pop(state_).ToText();
      return;
    }
    switch (lua_type(state_, -1)) {
      case LUA_TNIL:
      case LUA_TFUNCTION:
        break;
      case LUA_TBOOLEAN:
        out_ += lua_toboolean(state_, -1) ? (dictionary_ ? "True" : "true")
                                          : (dictionary_ ? "False" : "false");
        break;
      case LUA_TNUMBER:
        WriteNumber(lua::Value::At(state_, -1), options_.number_format);
        break;
      case LUA_TSTRING:
        AppendQuoted(out_, StringAt(-1), options_.dialect);
        break;
      case LUA_TTABLE:
        WriteTable(depth, registers);
        break;
      default:
        AppendQuoted(out_, fmt::format("[inserializeable datatype:{}]", luaL_typename(state_, -1)),
                     options_.dialect);
    }
  }

  // Pushes the value's name, if it is to be written by one.
  bool PushName() {
    if (options_.names.IsNil()) return false;
    if (lua_istable(state_, -1) && lua_topointer(state_, -1) == options_.spelled_out.Identity()) {
      return false;
    }
    options_.names.Push(state_);
    lua_pushvalue(state_, -2);
    lua_rawget(state_, -2);
    lua_remove(state_, -2);
    if (lua_toboolean(state_, -1)) return true;
    lua_pop(state_, 1);
    return false;
  }

  void WriteNumber(const lua::Value& number, const base::NumberFormat& format) {
    if (number.IsInteger()) {
      const lua::Integer integer = number.AsInteger();
      if (!dictionary_ || (integer > -kShortInteger && integer < kShortInteger)) {
        WriteInteger(integer);
        return;
      }
    }
    const double fraction = number.AsNumber();
    if (!dictionary_ && !std::isfinite(fraction)) {
      WriteNonFinite(fraction);
      return;
    }
    const std::string text = format.Apply(fraction);
    // The interpreter knows no unary plus, which the flag "+" writes.
    out_ += dictionary_ || !text.starts_with('+') ? std::string_view(text)
                                                  : std::string_view(text).substr(1);
  }

  void WriteInteger(lua::Integer integer) {
    if (integer == std::numeric_limits<lua::Integer>::min() && !dictionary_) {
      out_ += kLeastInteger;
      return;
    }
    const fmt::format_int digits(integer);
    out_.append(digits.data(), digits.size());
  }

  // As the quotients that the interpreter evaluates to these numbers.
  void WriteNonFinite(double number) {
    if (options_.dialect == Dialect::kFile) {
      throw base::Error("a dataset file cannot hold the number {}: it holds only finite numbers",
                        base::NumberText(number));
    }
    out_ += std::isnan(number) ? "0/0" : number > 0 ? "1/0" : "-1/0";
  }

  void WriteTable(int depth, int registers) {
    // Beside many shared tables, a long list may not fit the registers. Items with keys are stored
    // one by one, and mean the same.
    const bool crowded = registers != kPlenty && RegistersNeeded() > registers;
    const Nesting::Level level(nesting_, lua_topointer(state_, -1));
    luaL_checkstack(state_, LUA_MINSTACK, nullptr);
    PushOwnFields(state_);
    OpenTable table{lua_gettop(state_), depth + 1, crowded ? registers - 2 : kPlenty};
    const lua_Integer length = crowded ? 0 : ListLength(state_, table.index);

    out_ += '{';
    BreakLine();
    for (lua_Integer position = 1; position <= length; ++position) {
      if (lua_rawgeti(state_, table.index, position) != LUA_TFUNCTION) WriteItem(table, nullptr);
      lua_pop(state_, 1);
    }
    WriteKeyedItems(table, length);
    if (!table.empty) {
      if (dictionary_) out_ += ',';
      BreakLine();
    }
    Indent(depth);
    out_ += '}';
    lua_pop(state_, 1);
  }

  void WriteKeyedItems(OpenTable& table, lua_Integer length) {
    std::vector<TableKey> keys;
    std::vector<lua::Entry> unwritable;
    for (lua_pushnil(state_); lua_next(state_, table.index) != 0; lua_pop(state_, 1)) {
      if (IsListKey(state_, -2, length) || lua_isfunction(state_, -1)) continue;
      if (lua_type(state_, -2) == LUA_TSTRING) {
        keys.push_back({.text = std::string(StringAt(-2))});
      } else if (lua_type(state_, -2) == LUA_TNUMBER) {
        keys.push_back({.number = lua::Value::At(state_, -2)});
      } else {
        unwritable.push_back({lua::Value::At(state_, -2), lua::Value::At(state_, -1)});
      }
    }
    SortKeys(keys);
    for (const TableKey& key : keys) {
      key.AsArg().Push(state_);
      lua_rawget(state_, table.index);
      WriteItem(table, &key);
      lua_pop(state_, 1);
    }
    for (const auto& [key, value] : unwritable) {
      const TableKey placeholder{
          .text = fmt::format("[inserializeable datatype for key:{}]", key.TypeName())};
      value.Push(state_);
      WriteItem(table, &placeholder);
      lua_pop(state_, 1);
    }
  }

  void WriteItem(OpenTable& table, const TableKey* key) {
    if (!table.empty) {
      out_ += ',';
      BreakLine();
    }
    table.empty = false;
    Indent(table.item_depth);
    if (key != nullptr) {
      WriteKey(*key);
      const std::string_view separator = dictionary_ ? " : " : " = ";
      out_ += options_.layout == Layout::kCompact ? separator.substr(1, 1) : separator;
    }
    WriteValue(table.item_depth, table.item_registers);
  }

  void WriteKey(const TableKey& key) {
    if (!dictionary_ && lua::IsName(key.text)) {
      out_ += key.text;
      return;
    }
    if (!dictionary_) out_ += '[';
    if (key.is_string()) {
      AppendQuoted(out_, key.text, options_.dialect);
    } else {
      WriteNumber(key.number, {});
    }
    if (!dictionary_) out_ += ']';
  }

  // At most how many registers the compiler takes for the value when lists are written as lists.
  int RegistersNeeded() {
    constexpr int kForPlainValue = 2;
    if (!lua_istable(state_, -1)) return kForPlainValue;
    if (PushName()) {
      lua_pop(state_, 1);
      return kForPlainValue;
    }
    const Nesting::Level level(nesting_, lua_topointer(state_, -1));
    luaL_checkstack(state_, LUA_MINSTACK, nullptr);
    PushOwnFields(state_);
    const int table = lua_gettop(state_);
    const lua_Integer length = ListLength(state_, table);
    int most = 0;
    for (lua_pushnil(state_); lua_next(state_, table) != 0; lua_pop(state_, 1)) {
      const lua_Integer before = IsListKey(state_, -2, length) ? lua_tointeger(state_, -2) : length;
      const int waiting = static_cast<int>(std::min<lua_Integer>(before, kListBatch - 1));
      most = std::max(most, waiting + 1 + RegistersNeeded());
    }
    lua_pop(state_, 1);
    return 1 + most;
  }

  std::string_view StringAt(int index) const {
    size_t size = 0;
    const char* text = lua_tolstring(state_, index, &size);
    return {text, size};
  }

  void Indent(int depth) {
    if (options_.layout == Layout::kCompact) return;
    out_.append(static_cast<size_t>(depth) * (dictionary_ ? 4 : 1), dictionary_ ? ' ' : '\t');
  }

  void BreakLine() {
    if (options_.layout == Layout::kLines) out_ += '\n';
  }

  lua_State* state_;
  const TextOptions& options_;
  const bool dictionary_;
  Nesting nesting_;
  std::string out_;
};

}  // namespace

std::string WriteText(lua::Context context, const lua::Value& value, const TextOptions& options) {
  lua_State* state = context.raw();
  std::string text;
  lua::DropPushedOnThrow(state, [&] {
    value.Push(state);
    text = TextWriter(state, options).Write();
    lua_pop(state, 1);
  });
  return text;
}

std::string EncodeEscapeString(std::string_view text, Dialect dialect) {
  std::string literal;
  AppendQuoted(literal, text, dialect);
  return literal;
}

}  // namespace orvik::dataset
