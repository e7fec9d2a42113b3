#include "orvik/dataset/text_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "orvik/base/bytes.h"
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

// Stack slots kept free while values wait on the stack: enough for the deepest nesting.
constexpr int kStackHeadroom = 2048;

// "%.14g" shows every digit of an integer below this, which is as far as dictionary text goes.
constexpr lua_Integer kShortInteger = 100'000'000'000'000;

// A sign and nineteen digits at most.
constexpr size_t kIntegerRoom = 20;

// The interpreter reads the digits of the least integer as a float too large for an integer, and a
// hexadecimal integer wraps around.
constexpr std::string_view kLeastInteger = "0x8000000000000000";

// The letter that follows the backslash, or 0 for a byte that stands as it is.
constexpr char EscapeLetter(char byte, Dialect dialect) {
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
    case '\v':
      return 'v';
    case '\f':
      return 'f';
    case '"':
      return byte;
    default:
      return 0;
  }
}

using EscapeLetters = std::array<char, 256>;

constexpr EscapeLetters EscapesOf(Dialect dialect) {
  EscapeLetters letters{};
  for (size_t byte = 0; byte < letters.size(); ++byte) {
    letters[byte] = EscapeLetter(static_cast<char>(byte), dialect);
  }
  return letters;
}

// A line break and the indent after it, as far as the common depths go.
using LineStart = std::array<char, 65>;

constexpr LineStart LineOf(char indent) {
  LineStart line{};
  line.fill(indent);
  line[0] = '\n';
  return line;
}

constexpr LineStart kTabbedLine = LineOf('\t');
constexpr LineStart kSpacedLine = LineOf(' ');

constexpr EscapeLetters kLuaEscapes = EscapesOf(Dialect::kTableText);
constexpr EscapeLetters kDictionaryEscapes = EscapesOf(Dialect::kDictionary);

// Copies `count` bytes, from sizeof(Word) to twice that, as a word at each end.
template <typename Word>
void CopyEnds(char* to, const char* from, size_t count) {
  Word head = 0;
  Word tail = 0;
  std::memcpy(&head, from, sizeof head);
  std::memcpy(&tail, from + count - sizeof tail, sizeof tail);
  std::memcpy(to, &head, sizeof head);
  std::memcpy(to + count - sizeof tail, &tail, sizeof tail);
}

// Copies `count` bytes. Most of what is written is a few bytes long, which two overlapping moves
// copy without calling the library.
inline char* CopyBytes(char* to, const char* from, size_t count) {
  if (count > 16) {
    std::memcpy(to, from, count);
  } else if (count >= 8) {
    CopyEnds<std::uint64_t>(to, from, count);
  } else if (count >= 4) {
    CopyEnds<std::uint32_t>(to, from, count);
  } else if (count > 0) {
    to[0] = from[0];
    to[count / 2] = from[count / 2];
    to[count - 1] = from[count - 1];
  }
  return to + count;
}

// The text as it is written, over what the string held, which is room already made. An item makes
// its room once and then stores its bytes, where appending to the string checks its room at every
// step. Room is made a step at a time, no larger than the text so far, so that little of it is
// cleared only to be written over, and a short text keeps no more room than it needs.
class TextOut {
 public:
  explicit TextOut(std::string& text)
      : text_(text), at_(text.data()), end_(text.data() + text.size()) {}
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;
  // Cuts the string to the text written.
  ~TextOut() { text_.resize(size()); }

  size_t size() const { return static_cast<size_t>(at_ - text_.data()); }
  std::string_view View(size_t start, size_t count) const { return {text_.data() + start, count}; }

  // Room for `count` bytes more, at the returned position, which Advance moves past.
  char* Room(size_t count) {
    if (static_cast<size_t>(end_ - at_) < count) Grow(count);
    return at_;
  }
  void Advance(char* end) { at_ = end; }

  TextOut& operator+=(char byte) {
    *Room(1) = byte;
    ++at_;
    return *this;
  }
  TextOut& operator+=(std::string_view bytes) {
    at_ = CopyBytes(Room(bytes.size()), bytes.data(), bytes.size());
    return *this;
  }
  void Repeat(size_t count, char byte) { at_ = std::fill_n(Room(count), count, byte); }

 private:
  static constexpr size_t kStep = size_t{32} << 10;

  void Grow(size_t count) {
    const size_t used = size();
    text_.resize(used + std::max(count, std::min(used, kStep)));
    at_ = text_.data() + used;
    end_ = text_.data() + text_.size();
  }

  std::string& text_;
  char* at_;
  char* end_;
};

// The room of a string, taken for the scope of this object and given back after, so that a write
// that a hook or a finalizer starts meanwhile into the same string finds none to write over.
class TakenRoom {
 public:
  explicit TakenRoom(std::string& text) : text_(text) { room_.swap(text_); }
  TakenRoom(const TakenRoom&) = delete;
  TakenRoom& operator=(const TakenRoom&) = delete;
  ~TakenRoom() { text_.swap(room_); }

  std::string& room() { return room_; }

 private:
  std::string& text_;
  std::string room_;
};

// The literal at `at`, which has room for QuotedRoom(text) bytes; answers its end. Copies the runs
// between escapes whole.
char* Quote(char* at, std::string_view text, Dialect dialect) {
  const bool dictionary = dialect == Dialect::kDictionary;
  const EscapeLetters& escapes = dictionary ? kDictionaryEscapes : kLuaEscapes;
  const char quote = dictionary ? '\'' : '"';
  *at++ = quote;
  size_t run = 0;
  for (size_t index = 0; index < text.size(); ++index) {
    const char letter = escapes[static_cast<unsigned char>(text[index])];
    if (letter == 0) continue;
    at = CopyBytes(at, text.data() + run, index - run);
    *at++ = '\\';
    *at++ = letter;
    run = index + 1;
  }
  at = CopyBytes(at, text.data() + run, text.size() - run);
  *at++ = quote;
  return at;
}

size_t QuotedRoom(std::string_view text) { return 2 * text.size() + 2; }

void AppendQuoted(TextOut& out, std::string_view text, Dialect dialect) {
  out.Advance(Quote(out.Room(QuotedRoom(text)), text, dialect));
}

// A boolean, number or string, read off the stack. The string is the interpreter's own, which the
// table that holds it keeps alive.
struct Scalar {
  std::string_view Text() const { return {text, size}; }

  // Which of these holds the value follows from `type` and `is_integer`.
  union {
    lua_Integer integer = 0;
    double number;
    const char* text;
    bool boolean;
  };
  size_t size = 0;
  int type = LUA_TNIL;
  bool is_integer = false;
};

// Whether a value of the type is a Scalar.
constexpr bool IsScalar(int type) {
  return type == LUA_TBOOLEAN || type == LUA_TNUMBER || type == LUA_TSTRING;
}

Scalar ScalarAt(lua_State* state, int index, int type) {
  Scalar scalar;
  scalar.type = type;
  if (type == LUA_TBOOLEAN) {
    scalar.boolean = lua_toboolean(state, index) != 0;
  } else if (type == LUA_TSTRING) {
    scalar.text = lua_tolstring(state, index, &scalar.size);
  } else if (lua_isinteger(state, index)) {
    scalar.is_integer = true;
    scalar.integer = lua_tointeger(state, index);
  } else {
    scalar.number = lua_tonumber(state, index);
  }
  return scalar;
}

// A number or string key of the table being written. The string is the interpreter's own, which
// the table keeps alive. A scalar value is `held`; any other waits on the stack at `slot`, or is
// read again by its key where `slot` is 0.
struct Key {
  enum class Kind : std::uint8_t { kInteger, kFloat, kString };

  bool IsString() const { return kind == Kind::kString; }
  std::string_view Text() const { return {text, size}; }
  // Wide enough to hold every integer and every float exactly.
  long double Magnitude() const {
    return kind == Kind::kInteger ? static_cast<long double>(integer) : number;
  }

  // Which of these holds the key follows from `kind`.
  union {
    lua_Integer integer = 0;
    double number;
    const char* text;
  };
  size_t size = 0;
  // For a string, as the sort needs it: the first eight bytes of the text, the first one highest,
  // and zeros after a shorter text. Where they differ, they order the texts.
  std::uint64_t head = 0;
  Scalar held;
  int slot = 0;
  int value_type = LUA_TNIL;
  Kind kind = Kind::kInteger;
  bool is_held = false;
};

std::uint64_t HeadOf(std::string_view text) {
  std::uint64_t head = 0;
  for (size_t at = 0; at < sizeof head; ++at) {
    head = head << 8 | (at < text.size() ? static_cast<unsigned char>(text[at]) : 0U);
  }
  return head;
}

bool StringBefore(const Key& left, const Key& right) {
  if (left.head != right.head) return left.head < right.head;
  return left.Text() < right.Text();
}

bool NumberBefore(const Key& left, const Key& right) {
  if (left.kind == Key::Kind::kInteger && right.kind == Key::Kind::kInteger) {
    return left.integer < right.integer;
  }
  return left.Magnitude() < right.Magnitude();
}

// Puts the places of `keys` in `order` in the order of table text (see key_order.h).
void SortKeys(const std::vector<Key>& keys, std::span<std::uint32_t> order) {
  const auto key = [&keys](std::uint32_t place) -> const Key& { return keys[place]; };
  dataset::SortKeys(
      order, [&](std::uint32_t place) { return key(place).IsString(); },
      [&](std::uint32_t left, std::uint32_t right) { return NumberBefore(key(left), key(right)); },
      [&](std::uint32_t left, std::uint32_t right) { return StringBefore(key(left), key(right)); },
      [&](std::uint32_t place) {
        const Key& number = key(place);
        return number.kind == Key::Kind::kInteger ? static_cast<double>(number.integer)
                                                  : number.number;
      },
      [&](std::uint32_t place) { return key(place).Text(); });
}

// The orders of the string keys of tables sorted lately. The rows of a dataset mostly have one of a
// few sets of keys, which the pass meets in the same order as the same strings, so their order is
// known without sorting.
class KnownOrders {
 public:
  // Puts the places of keys[first...] in order, as known or by sorting. Without `knowing`, by
  // sorting alone.
  void Order(std::vector<Key>& keys, size_t first, std::vector<std::uint32_t>& order,
             bool knowing) {
    order.resize(keys.size());
    const std::span<std::uint32_t> places = std::span(order).subspan(first);
    const std::span<const Key> sorted = std::span(keys).subspan(first);
    if (!knowing || sorted.size() < 2) return Sort(keys, first, places);
    std::uint64_t hash = sorted.size();
    for (const Key& key : sorted) {
      if (!key.IsString()) return Sort(keys, first, places);
      hash = (hash ^ reinterpret_cast<std::uintptr_t>(key.text)) * 0x100000001b3U;
    }
    Known& known = known_[base::SlotOf(hash, std::countr_zero(known_.size()))];
    const auto base = static_cast<std::uint32_t>(first);
    if (known.Matches(sorted)) {
      for (size_t at = 0; at < places.size(); ++at) places[at] = base + known.order[at];
      return;
    }
    Sort(keys, first, places);
    known.texts.clear();
    known.order.clear();
    for (size_t at = 0; at < places.size(); ++at) {
      known.texts.push_back(sorted[at].text);
      known.order.push_back(places[at] - base);
    }
  }

 private:
  static void Sort(std::vector<Key>& keys, size_t first, std::span<std::uint32_t> places) {
    for (size_t at = 0; at < places.size(); ++at)
      places[at] = static_cast<std::uint32_t>(first + at);
    if (places.size() < 2) return;
    for (size_t at = first; at < keys.size(); ++at) {
      if (keys[at].IsString()) keys[at].head = HeadOf(keys[at].Text());
    }
    SortKeys(keys, places);
  }

  struct Known {
    bool Matches(std::span<const Key> keys) const {
      if (keys.size() != texts.size()) return false;
      for (size_t at = 0; at < texts.size(); ++at) {
        if (keys[at].text != texts[at]) return false;
      }
      return true;
    }

    // The interpreter's strings, in the order of the pass, and the place in the pass of each key
    // in turn.
    std::vector<const char*> texts;
    std::vector<std::uint32_t> order;
  };

  std::array<Known, 32> known_;
};

// For a number key: a float key is never whole, as the interpreter stores those as integers.
bool IsListKey(lua_State* state, int index, lua_Integer length) {
  int is_integer = 0;
  const lua_Integer key = lua_tointegerx(state, index, &is_integer);
  return is_integer != 0 && key >= 1 && key <= length;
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

// A number that a dataset file cannot hold, and where it stands, which the items around it fill in.
struct UnwritableNumber : std::exception {
  explicit UnwritableNumber(std::string text) : number(std::move(text)) {}
  const char* what() const noexcept override { return "a number that a dataset file cannot hold"; }

  std::string number;
  std::string path;
};

// The tables being written, by the stack slots that hold them while they are open, which spares
// reading each one's identity on the way in. Only at the depth limit are the identities compared,
// by Nesting, to tell a cycle from a nesting too deep.
class OpenTables {
 public:
  explicit OpenTables(lua_State* state) : state_(state) {}

  // The stay of the table in `slot`, for the scope of this object. Throws as Nesting does.
  class Level {
   public:
    Level(OpenTables& open, int slot) : open_(open) {
      if (open_.count_ == open_.slots_.size()) open_.Refuse(slot);
      open_.slots_[open_.count_++] = slot;
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() { --open_.count_; }

   private:
    OpenTables& open_;
  };

 private:
  // Throws, for a table to be entered inside of as many as may be open.
  void Refuse(int slot) const {
    Nesting nesting(Nesting::Cycles::kAtLimit);
    std::deque<Nesting::Level> levels;
    for (const int open : slots_) levels.emplace_back(nesting, lua_topointer(state_, open));
    const Nesting::Level deeper(nesting, lua_topointer(state_, slot));
    // Not reached, as Nesting has thrown; it keeps the slots in bounds all the same.
    RequireRoomBelow(count_);
  }

  lua_State* state_;
  std::array<int, kMaxNesting> slots_{};
  size_t count_ = 0;
};

// Works on the value on top of the stack, and leaves the stack as it found it.
class TextWriter {
 public:
  TextWriter(lua_State* state, const TextOptions& options, TextOut& out)
      : state_(state),
        options_(options),
        dictionary_(options.dialect == Dialect::kDictionary),
        holding_(options.names.IsNil()),
        open_(state),
        out_(out) {}

  void Write() {
    Indent(options_.depth);
    const bool is_file = options_.dialect == Dialect::kFile;
    WriteValue(options_.depth, is_file ? kRegisters - options_.live_locals : kPlenty,
               lua_type(state_, -1));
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

  // Of the value on top of the stack, whose type is given.
  void WriteValue(int depth, int registers, int type) {
    if (!options_.names.IsNil() && PushName()) {
      out_ += lua::Value::Pop(state_).ToText();
      return;
    }
    switch (type) {
      case LUA_TNIL:
      case LUA_TFUNCTION:
        break;
      case LUA_TBOOLEAN:
      case LUA_TNUMBER:
      case LUA_TSTRING:
        WriteScalar(ScalarAt(state_, -1, type));
        break;
      case LUA_TTABLE:
        WriteTable(depth, registers);
        break;
      default:
        AppendQuoted(out_, fmt::format("[inserializeable datatype:{}]", luaL_typename(state_, -1)),
                     options_.dialect);
    }
  }

  void WriteScalar(const Scalar& scalar) {
    if (scalar.type == LUA_TSTRING) {
      AppendQuoted(out_, scalar.Text(), options_.dialect);
    } else if (scalar.type == LUA_TBOOLEAN) {
      out_ += BooleanWord(scalar.boolean);
    } else if (scalar.is_integer) {
      WriteInteger(scalar.integer);
    } else {
      WriteFraction(scalar.number, options_.number_format);
    }
  }

  // Pushes the value's name, if it is to be written by one.
  bool PushName() {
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

  void WriteInteger(lua_Integer integer) {
    if (dictionary_ && (integer <= -kShortInteger || integer >= kShortInteger)) {
      WriteFraction(static_cast<double>(integer), {});
    } else if (integer == std::numeric_limits<lua_Integer>::min()) {
      out_ += kLeastInteger;
    } else {
      char* at = out_.Room(kIntegerRoom);
      out_.Advance(std::to_chars(at, at + kIntegerRoom, integer).ptr);
    }
  }

  void WriteFraction(double number, const base::NumberFormat& format) {
    if (!dictionary_ && !std::isfinite(number)) {
      WriteNonFinite(number);
    } else {
      number_.clear();
      format.AppendTo(number_, number);
      // The interpreter knows no unary plus, which the flag "+" writes.
      out_ += std::string_view(number_).substr(!dictionary_ && number_.starts_with('+') ? 1 : 0);
    }
  }

  // As the quotients that the interpreter evaluates to these numbers.
  void WriteNonFinite(double number) {
    if (options_.dialect == Dialect::kFile) throw UnwritableNumber(base::NumberText(number));
    out_ += std::isnan(number) ? "0/0" : number > 0 ? "1/0" : "-1/0";
  }

  void WriteTable(int depth, int registers) {
    // Beside many shared tables, a long list may not fit the registers. Items with keys are stored
    // one by one, and mean the same.
    const bool crowded = registers != kPlenty && RegistersNeeded() > registers;
    const int slot = lua_gettop(state_);
    const OpenTables::Level level(open_, slot);
    // A table takes a few slots while its items are written; room for four is made at every fourth.
    if (open_tables_++ % 4 == 0) luaL_checkstack(state_, 4 * LUA_MINSTACK, nullptr);
    // Only a table with hooks may be a row, whose fields lie elsewhere.
    const bool hooked = lua_getmetatable(state_, -1) != 0;
    if (hooked) {
      // The rows of a plain table mostly share their hooks, which then need asking only once.
      if (const void* hooks = lua_topointer(state_, -1); hooks == plain_hooks_) {
        lua_pop(state_, 1);
        lua_pushvalue(state_, -1);
      } else if (PushOwnFieldsOverHooks(state_)) {
        plain_hooks_ = hooks;
      }
    }
    OpenTable table{hooked ? slot + 1 : slot, depth + 1, crowded ? registers - 2 : kPlenty};

    out_ += '{';
    WriteItems(table, crowded);
    if (!table.empty && dictionary_) out_ += ',';
    NewLine(depth);
    out_ += '}';
    if (hooked) lua_pop(state_, 1);
    --open_tables_;
  }

  // The one pass of lua_next meets the list first where the table holds it as an array, so list
  // items are written as they come for as long as they come in order, and a plain list needs no
  // other reads. Where the pass strays from that, the list is read on by index and the pass goes
  // on with the other keys.
  void WriteItems(OpenTable& table, bool crowded) {
    lua_Integer length = 0;
    lua_pushnil(state_);
    if (crowded) {
      WriteKeyedItems(table, length, false);
      return;
    }
    while (true) {
      if (lua_next(state_, table.index) == 0) return;
      if (!lua_isinteger(state_, -2) || lua_tointeger(state_, -2) != length + 1) break;
      ++length;
      WriteListItem(table, lua_type(state_, -1), length);
    }
    // The list may go on where the pass has not been yet; the entry it stopped at waits.
    while (true) {
      const int type = lua_rawgeti(state_, table.index, length + 1);
      if (type == LUA_TNIL) break;
      ++length;
      WriteListItem(table, type, length);
    }
    lua_pop(state_, 1);
    WriteKeyedItems(table, length, true);
  }

  // Of the value on top of the stack, which it pops.
  void WriteListItem(OpenTable& table, int type, lua_Integer position) {
    if (type != LUA_TFUNCTION && !(holding_ && IsScalar(type) &&
                                   WritePlainItem(table, nullptr, ScalarAt(state_, -1, type)))) {
      WriteItem(table, nullptr, type, position);
    }
    lua_pop(state_, 1);
  }

  // The rest of the pass of lua_next, from the entry on top of the stack when `met` is set, else
  // from the key on top. The pass holds each boolean, number and string, and leaves other values on
  // the stack for the sorted keys to find.
  void WriteKeyedItems(OpenTable& table, lua_Integer length, bool met) {
    const size_t first = keys_.size();
    std::vector<lua::Entry> unwritable;
    bool keeping = true;
    for (bool more = met || lua_next(state_, table.index) != 0; more;
         more = lua_next(state_, table.index) != 0) {
      const int key_type = lua_type(state_, -2);
      const int value_type = lua_type(state_, -1);
      if (value_type == LUA_TFUNCTION ||
          (key_type == LUA_TNUMBER && IsListKey(state_, -2, length))) {
        lua_pop(state_, 1);
        continue;
      }
      if (key_type != LUA_TSTRING && key_type != LUA_TNUMBER) {
        unwritable.push_back({lua::Value::At(state_, -2), lua::Value::At(state_, -1)});
        lua_pop(state_, 1);
        continue;
      }
      Key& key = keys_.emplace_back();
      key.value_type = value_type;
      if (key_type == LUA_TSTRING) {
        key.kind = Key::Kind::kString;
        key.text = lua_tolstring(state_, -2, &key.size);
      } else if (lua_isinteger(state_, -2)) {
        key.integer = lua_tointeger(state_, -2);
      } else {
        key.kind = Key::Kind::kFloat;
        key.number = lua_tonumber(state_, -2);
      }
      if (holding_ && IsScalar(value_type)) {
        key.is_held = true;
        key.held = ScalarAt(state_, -1, value_type);
        lua_pop(state_, 1);
        continue;
      }
      // A table too large for the stack has its values read again.
      keeping = keeping && lua_checkstack(state_, kStackHeadroom);
      if (keeping) {
        key.slot = lua_gettop(state_) - 1;
        lua_rotate(state_, -2, 1);
      } else {
        lua_pop(state_, 1);
      }
    }

    // A name's hook may run a script, which might let key strings go and others take their places.
    known_orders_.Order(keys_, first, order_, holding_);
    for (size_t at = first; at < keys_.size(); ++at) {
      if (const Key& held = keys_[order_[at]]; held.is_held) {
        // A held value opens no table, so no key joins keys_ meanwhile.
        if (!WritePlainItem(table, &held, held.held)) WriteItem(table, &held, held.value_type);
        continue;
      }
      // A table's own keys join keys_ while it is written, which may move them.
      const Key key = keys_[order_[at]];
      if (key.slot != 0) {
        lua_pushvalue(state_, key.slot);
      } else {
        PushKey(key);
        lua_rawget(state_, table.index);
      }
      WriteItem(table, &key, key.value_type);
      lua_pop(state_, 1);
    }
    keys_.resize(first);
    order_.resize(first);

    for (const auto& [key, value] : unwritable) {
      const std::string text = fmt::format("[inserializeable datatype for key:{}]", key.TypeName());
      Key placeholder;
      placeholder.kind = Key::Kind::kString;
      placeholder.text = text.data();
      placeholder.size = text.size();
      value.Push(state_);
      WriteItem(table, &placeholder, lua_type(state_, -1));
      lua_pop(state_, 1);
    }
    lua_settop(state_, table.index);
  }

  void PushKey(const Key& key) {
    switch (key.kind) {
      case Key::Kind::kInteger:
        return lua_pushinteger(state_, key.integer);
      case Key::Kind::kFloat:
        return lua_pushnumber(state_, key.number);
      case Key::Kind::kString:
        lua_pushlstring(state_, key.text, key.size);
    }
  }

  // The most common item, written into room made once: a boolean, a whole number or a string, with
  // no key or a bare name. False for an item of another kind, which is left to WriteItem.
  bool WritePlainItem(OpenTable& table, const Key* key, const Scalar& value) {
    const bool whole =
        value.type != LUA_TNUMBER ||
        (value.is_integer && value.integer != std::numeric_limits<lua_Integer>::min());
    const std::optional<std::string_view> line = StartOfLine(table.item_depth);
    if (dictionary_ || !whole || !line || (key != nullptr && !(key->IsString() && IsBare(*key)))) {
      return false;
    }
    const std::string_view separator = Separator();
    const size_t key_room = key == nullptr ? 0 : key->size + separator.size();
    const size_t value_room = value.type == LUA_TSTRING ? QuotedRoom(value.Text()) : kIntegerRoom;
    char* at = out_.Room(1 + line->size() + key_room + value_room);
    if (!table.empty) *at++ = ',';
    table.empty = false;
    at = CopyBytes(at, line->data(), line->size());
    if (key != nullptr) {
      at = CopyBytes(at, key->text, key->size);
      at = CopyBytes(at, separator.data(), separator.size());
    }
    if (value.type == LUA_TSTRING) {
      at = Quote(at, value.Text(), options_.dialect);
    } else if (value.type == LUA_TBOOLEAN) {
      const std::string_view word = BooleanWord(value.boolean);
      at = CopyBytes(at, word.data(), word.size());
    } else {
      at = std::to_chars(at, at + kIntegerRoom, value.integer).ptr;
    }
    out_.Advance(at);
    return true;
  }

  // A list item has no key but its position.
  void WriteItem(OpenTable& table, const Key* key, int value_type, lua_Integer position = 0) {
    if (!table.empty) out_ += ',';
    table.empty = false;
    NewLine(table.item_depth);
    const size_t key_start = out_.size();
    size_t key_end = key_start;
    if (key != nullptr) {
      WriteKey(*key);
      key_end = out_.size();
      out_ += Separator();
    }
    try {
      if (key != nullptr && key->is_held) {
        WriteScalar(key->held);
      } else {
        WriteValue(table.item_depth, table.item_registers, value_type);
      }
    } catch (UnwritableNumber& fault) {
      // The key as written: a bare name, or in brackets.
      const std::string name(out_.View(key_start, key_end - key_start));
      fault.path.insert(0, key == nullptr        ? fmt::format("[{}]", position)
                           : name.front() == '[' ? name
                                                 : "." + name);
      throw;
    }
  }

  void WriteKey(const Key& key) {
    if (!dictionary_ && key.IsString() && IsBare(key)) {
      out_ += key.Text();
      return;
    }
    if (!dictionary_) out_ += '[';
    if (key.IsString()) {
      AppendQuoted(out_, key.Text(), options_.dialect);
    } else if (key.kind == Key::Kind::kInteger) {
      WriteInteger(key.integer);
    } else {
      WriteFraction(key.number, {});
    }
    if (!dictionary_) out_ += ']';
  }

  // Whether a string key is written bare. The same keys come back row after row, as the same
  // strings of the interpreter, which all stay alive while the value is written.
  bool IsBare(const Key& key) {
    const char*& known =
        bare_keys_[(reinterpret_cast<std::uintptr_t>(key.text) >> 4) % bare_keys_.size()];
    if (known == key.text) return true;
    if (!lua::IsName(key.Text())) return false;
    known = key.text;
    return true;
  }

  // At most how many registers the compiler takes for the value when lists are written as lists.
  int RegistersNeeded() {
    constexpr int kForPlainValue = 2;
    if (!lua_istable(state_, -1)) return kForPlainValue;
    if (!options_.names.IsNil() && PushName()) {
      lua_pop(state_, 1);
      return kForPlainValue;
    }
    const OpenTables::Level level(open_, lua_gettop(state_));
    luaL_checkstack(state_, LUA_MINSTACK, nullptr);
    PushOwnFields(state_);
    const int table = lua_gettop(state_);
    const lua_Integer length = ListLength(state_, table);
    int most = 0;
    for (lua_pushnil(state_); lua_next(state_, table) != 0; lua_pop(state_, 1)) {
      const lua_Integer before =
          lua_type(state_, -2) == LUA_TNUMBER && IsListKey(state_, -2, length)
              ? lua_tointeger(state_, -2)
              : length;
      const int waiting = static_cast<int>(std::min<lua_Integer>(before, kListBatch - 1));
      most = std::max(most, waiting + 1 + RegistersNeeded());
    }
    lua_pop(state_, 1);
    return 1 + most;
  }

  void Indent(int depth) {
    if (options_.layout == Layout::kCompact) return;
    out_.Repeat(IndentWidth(depth), dictionary_ ? ' ' : '\t');
  }

  size_t IndentWidth(int depth) const { return static_cast<size_t>(depth) * (dictionary_ ? 4 : 1); }

  // A line break where the layout has them, then the indent of `depth`, as one run of the common
  // line starts; none where the indent is deeper than they go.
  std::optional<std::string_view> StartOfLine(int depth) const {
    if (options_.layout == Layout::kCompact) return std::string_view();
    const size_t width = IndentWidth(depth);
    const LineStart& line = dictionary_ ? kSpacedLine : kTabbedLine;
    if (width >= line.size()) return std::nullopt;
    const bool breaks = options_.layout == Layout::kLines;
    return std::string_view(line.data() + (breaks ? 0 : 1), width + (breaks ? 1 : 0));
  }

  void NewLine(int depth) {
    if (const std::optional<std::string_view> line = StartOfLine(depth)) {
      out_ += *line;
      return;
    }
    if (options_.layout == Layout::kLines) out_ += '\n';
    Indent(depth);
  }

  // Between a key and its value.
  std::string_view Separator() const {
    const std::string_view separator = dictionary_ ? " : " : " = ";
    return options_.layout == Layout::kCompact ? separator.substr(1, 1) : separator;
  }

  std::string_view BooleanWord(bool value) const {
    return value ? (dictionary_ ? "True" : "true") : (dictionary_ ? "False" : "false");
  }

  lua_State* state_;
  const TextOptions& options_;
  const bool dictionary_;
  // Whether a boolean, number or string may be held apart from the stack; not where any value may
  // be written by a name, which is looked up on the stack.
  const bool holding_;
  OpenTables open_;
  // The keys of the tables being written, the innermost last.
  std::vector<Key> keys_;
  // The places in keys_ of the keys to write, in turn.
  std::vector<std::uint32_t> order_;
  KnownOrders known_orders_;
  std::array<const char*, 64> bare_keys_{};
  int open_tables_ = 0;
  // The hooks last met of a table that holds its own fields.
  const void* plain_hooks_ = nullptr;
  TextOut& out_;
  // A number as the format writes it, before it joins the text.
  std::string number_;
};

}  // namespace

void WriteText(lua::Context context, const lua::Value& value, const TextOptions& options,
               std::string& text) {
  lua_State* state = context.raw();
  TakenRoom taken(text);
  TextOut out(taken.room());
  try {
    lua::DropPushedOnThrow(state, [&] {
      value.Push(state);
      TextWriter(state, options, out).Write();
      lua_pop(state, 1);
    });
  } catch (const UnwritableNumber& fault) {
    const std::string_view path = std::string_view(fault.path).substr(fault.path.starts_with('.'));
    throw base::Error("a dataset file cannot hold the number {}{}{}: it holds only finite numbers",
                      fault.number, path.empty() ? "" : " at ", path);
  }
}

std::string WriteText(lua::Context context, const lua::Value& value, const TextOptions& options) {
  std::string text;
  WriteText(context, value, options, text);
  return text;
}

std::string EncodeEscapeString(std::string_view text, Dialect dialect) {
  std::string literal;
  {
    TextOut out(literal);
    AppendQuoted(out, text, dialect);
  }
  return literal;
}

}  // namespace orvik::dataset
