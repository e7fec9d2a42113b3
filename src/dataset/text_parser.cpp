#include "orvik/dataset/text_parser.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"
#include "orvik/dataset/nesting.h"
#include "orvik/lua/api.h"
#include "orvik/lua/syntax.h"

namespace orvik::dataset {
namespace {

constexpr size_t kNone = std::string_view::npos;

bool StartsName(char c) { return base::IsAlpha(c) || c == '_'; }

// Stores a table's items as they come to lie on the stack: a value, with or without a key. Up to
// kMostWaiting of them wait there, so that nearly every table is made at its final size. Which
// items have a key is written down only for a table that mixes both kinds.
class TableBuilder {
 public:
  static constexpr int kMostWaiting = 1 << 17;
  // Items pushed between two checks for room on the stack.
  static constexpr int kBatch = 64;
  static constexpr int kStackPerBatch = 2 * kBatch + LUA_MINSTACK;

  // With a guess of its size, the table is made at once and takes its items as they come.
  TableBuilder(lua_State* state, std::vector<char>& keyed, const TableShape* guess)
      : state_(state),
        keyed_(keyed),
        first_(keyed.size()),
        guessed_(guess != nullptr),
        made_(guessed_) {
    if (made_) lua_createtable(state_, guess->positional, guess->keyed);
  }

  lua_Integer list_length() const { return positional_; }
  TableShape shape() const { return {positional_, keyed_count_}; }

  void AddPositional() {
    ++positional_;
    if (made_) return lua_rawseti(state_, -2, positional_);
    if (keyed_count_ > 0) NoteKind(false);
    Wait();
  }

  void AddKeyed() {
    ++keyed_count_;
    if (made_) return lua_rawset(state_, -3);
    if (positional_ > 0) NoteKind(true);
    Wait();
  }

  // Leaves the table in place of the waiting items. `whole_keys` tells that a key is a whole number
  // above 0: then where its entry lies, in the list part or not, decides what `#` answers, so a
  // table of a guessed size is made again at its own.
  void Finish(bool whole_keys) {
    if (guessed_ && whole_keys) return Remake();
    if (std::exchange(made_, true)) return;
    lua_createtable(state_, positional_, keyed_count_);
    const int slots = positional_ + 2 * keyed_count_;
    const int table = lua_gettop(state_);
    const int first_slot = table - slots;
    if (keyed_count_ == 0) {
      // The table goes below its items, which then leave the stack from the last one.
      lua_rotate(state_, first_slot, 1);
      for (lua_Integer position = positional_; position > 0; --position) {
        lua_rawseti(state_, first_slot, position);
      }
      return;
    }
    const bool mixed = keyed_.size() > first_;
    int slot = first_slot;
    lua_Integer position = 0;
    for (int item = 0; item < positional_ + keyed_count_; ++item) {
      lua_pushvalue(state_, slot++);
      if (!mixed || keyed_[first_ + static_cast<size_t>(item)] != 0) {
        lua_pushvalue(state_, slot++);
        lua_rawset(state_, table);
      } else {
        lua_rawseti(state_, table, ++position);
      }
    }
    keyed_.resize(first_);
    lua_copy(state_, table, first_slot);
    lua_settop(state_, first_slot);
  }

 private:
  int Waiting() const { return positional_ + keyed_count_; }

  void Remake() {
    const int guessed = lua_gettop(state_);
    lua_createtable(state_, positional_, keyed_count_);
    for (lua_pushnil(state_); lua_next(state_, guessed) != 0;) {
      lua_pushvalue(state_, -2);
      lua_insert(state_, -2);
      lua_rawset(state_, guessed + 1);
    }
    lua_replace(state_, guessed);
  }

  // The first item of the second kind writes down the kind of those before it.
  void NoteKind(bool keyed) {
    if (keyed_.size() == first_) keyed_.insert(keyed_.end(), Waiting() - 1, keyed ? 0 : 1);
    keyed_.push_back(keyed ? 1 : 0);
  }

  void Wait() {
    const int waiting = Waiting();  // only before the table is made
    if (waiting == kMostWaiting) return Finish(false);
    if (waiting % kBatch == 0 && !lua_checkstack(state_, kStackPerBatch)) Finish(false);
  }

  lua_State* state_;
  std::vector<char>& keyed_;
  size_t first_;
  int positional_ = 0;
  int keyed_count_ = 0;
  bool guessed_;
  bool made_;
};

// What each byte is to the scanner, looked up rather than worked out on every byte.
enum ByteKind : std::uint8_t { kOther = 0, kSpace = 1, kNameByte = 2 };

constexpr std::array<std::uint8_t, 256> kByteKinds = [] {
  std::array<std::uint8_t, 256> kinds{};
  for (size_t byte = 0; byte < kinds.size(); ++byte) {
    const char c = static_cast<char>(byte);
    if (base::IsSpace(c)) kinds[byte] = kSpace;
    if (base::IsNameByte(c)) kinds[byte] = kNameByte;
  }
  return kinds;
}();

constexpr bool Is(char c, ByteKind kind) {
  return kByteKinds[static_cast<unsigned char>(c)] == kind;
}

// Eight bytes of the text as one number, the first byte lowest.
std::uint64_t EightBytes(const char* at) {
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, at, sizeof bytes);
  if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
  return bytes;
}

// The bytes of a word of up to eight bytes as one number, 0 for a longer one or one that lies too
// near `text_end` to be read eight bytes at a time.
std::uint64_t Packed(std::string_view word, const char* text_end) {
  constexpr size_t kWord = sizeof(std::uint64_t);
  if (word.empty() || word.size() > kWord ||
      text_end - word.data() < static_cast<std::ptrdiff_t>(kWord)) {
    return 0;
  }
  const unsigned unused_bits = 8 * static_cast<unsigned>(kWord - word.size());
  return EightBytes(word.data()) << unused_bits >> unused_bits;
}

constexpr std::uint64_t kEachByte = 0x0101010101010101U;

// How many of the eight bytes from `at` on are digits, before the first that is not. A byte below
// "0" sets its top bit when "0" is taken away, one above "9" when 0x46 is added; what either
// carries or borrows only reaches the bytes after it.
unsigned LeadingDigits(const char* at) {
  const std::uint64_t bytes = EightBytes(at);
  const std::uint64_t others =
      ((bytes - '0' * kEachByte) | (bytes + 0x46 * kEachByte)) & (0x80 * kEachByte);
  return others == 0 ? 8 : static_cast<unsigned>(std::countr_zero(others)) / 8;
}

// The number that the `count` digits from `at` on spell, for a count of 1 to 7: pairs of digits are
// joined, then pairs of those, in the one word.
std::uint64_t ValueOfDigits(const char* at, unsigned count) {
  std::uint64_t digits = (EightBytes(at) - '0' * kEachByte) << (8 * (8 - count));  // 0s in front
  digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFU;
  digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFFU;
  return (digits * 10000 + (digits >> 32)) & 0xFFFFFFFFU;
}

}  // namespace

TextParser::TextParser(lua::Context context, std::string_view text, std::string source,
                       NameResolver resolver)
    : state_(context.raw()),
      text_(text),
      at_(text.data()),
      end_(text.data() + text.size()),
      source_(std::move(source)),
      resolver_(std::move(resolver)) {
  if (text_.starts_with(base::kUtf8Mark)) at_ += base::kUtf8Mark.size();
  size_t stop = text_.size();
  while (stop > 0 && !Is(text_[stop - 1], kOther)) --stop;
  checked_from_ = text_.data() + stop;
}

lua::Value TextParser::ReadValue(const ItemHook* items) {
  // A short text, such as a sheet's cell, would spend more on the strings' table than it saves.
  constexpr size_t kWorthKeepingNames = 4096;
  // A value read inside this one, as a name's index, has a hook of its own or none.
  const auto outer =
      std::pair(std::exchange(items_, items), std::exchange(items_depth_, depth_ + 1));
  lua::DropPushedOnThrow(state_, [this] {
    if (text_.size() < kWorthKeepingNames) {
      names_ = 0;
      return PushValue();
    }
    if (name_strings_.IsNil()) name_strings_ = lua::Context(state_).NewTable(kNamesKept);
    name_strings_.Push(state_);
    names_ = lua_gettop(state_);
    PushValue();
    lua_remove(state_, names_);
    names_ = 0;
  });
  std::tie(items_, items_depth_) = outer;
  return lua::Value::Pop(state_);
}

std::string_view TextParser::ReadName() {
  if (!StartsName(Peek())) FailExpecting("a name");
  return TakeWord();
}

std::string_view TextParser::ReadToken() {
  const char first = Peek();
  if (at_ == end_) FailExpecting("more text");
  if (base::IsNameByte(first)) return TakeWord();
  const char* const start = at_;
  if (first == '"' || first == '\'') {
    ReadValue();
  } else {
    ++at_;
  }
  return {start, at_};
}

bool TextParser::Accept(std::string_view token) {
  Peek();
  if (!Rest().starts_with(token)) return false;
  const bool word_goes_on = base::IsNameByte(token.back()) && Rest().size() > token.size() &&
                            base::IsNameByte(at_[token.size()]);
  if (!word_goes_on) at_ += token.size();
  return !word_goes_on;
}

void TextParser::Expect(std::string_view token) {
  if (!Accept(token)) FailExpecting(fmt::format("\"{}\"", token));
}

bool TextParser::AtEnd() {
  Peek();
  return at_ == end_;
}

void TextParser::ExpectEnd() {
  if (!AtEnd()) FailExpecting("the end of the text");
}

void TextParser::Fail(std::string_view problem) const {
  if (source_.empty()) throw base::Error("{}", problem);
  const std::string_view read(text_.data(), at_);
  throw base::Error("{}:{}: {}", source_, std::ranges::count(read, '\n') + 1, problem);
}

inline char TextParser::Peek() {
  while (true) {
    const char* at = at_;
    if (at < checked_from_) [[likely]] {
      while (Is(*at, kSpace)) ++at;
    } else {
      while (at != end_ && Is(*at, kSpace)) ++at;
      if (at == end_) {
        at_ = at;
        return '\0';
      }
    }
    at_ = at;
    if (*at != '-' || end_ - at < 2 || at[1] != '-') [[likely]] {
      return *at;
    }
    SkipComment();
  }
}

bool TextParser::AtTable() { return Peek() == '{'; }

void TextParser::SkipComment() {
  const std::string_view rest = Rest();
  const size_t second_bracket = rest.starts_with("--[") ? rest.find_first_not_of('=', 3) : kNone;
  if (second_bracket == kNone || rest[second_bracket] != '[') {
    at_ += std::min(rest.find_first_of("\r\n"), rest.size());
    return;
  }
  const std::string close = "]" + std::string(second_bracket - 3, '=') + "]";
  const size_t end = rest.find(close, second_bracket);
  if (end == kNone) Fail("a comment is not closed");
  at_ += end + close.size();
}

std::string_view TextParser::TakeWord() {
  const char* const start = at_;
  const char* at = start;
  if (at < checked_from_) [[likely]] {
    while (Is(*at, kNameByte)) ++at;
  } else {
    while (at != end_ && Is(*at, kNameByte)) ++at;
  }
  at_ = at;
  return {start, at};
}

void TextParser::FailExpecting(std::string_view wanted) {
  if (AtEnd()) Fail(fmt::format("expected {}, got the end of the text", wanted));
  const std::string_view rest = Rest();
  const std::string_view next = rest.substr(0, std::min<size_t>(rest.find_first_of("\r\n"), 20));
  Fail(fmt::format("expected {}, got \"{}\"", wanted, next));
}

void TextParser::Descend() {
  if (++depth_ > kMaxNesting || !lua_checkstack(state_, TableBuilder::kStackPerBatch)) {
    Fail("values are nested too deep");
  }
}

void TextParser::PushValue() {
  const char first = Peek();
  if (first == '{') {
    PushTable();
  } else if (base::IsDigit(first)) {
    if (!PushShortInteger(false)) PushLongNumber(false);
  } else if (first == '-' || first == '.') {
    PushNumber();
  } else if (first == '"' || first == '\'') {
    PushString();
  } else if (StartsName(first)) {
    PushNamed(TakeWord());
  } else {
    FailExpecting("a value");
  }
}

void TextParser::PushNamed(std::string_view name) {
  if (name == "true" || name == "false") {
    lua_pushboolean(state_, name == "true");
  } else if (resolver_) {
    Descend();
    const int names = std::exchange(names_, 0);
    resolver_(name);
    names_ = names;
    --depth_;
  } else {
    Fail(fmt::format("expected a value, got \"{}\"", name));
  }
}

void TextParser::PushTable() {
  Descend();
  ++at_;
  // Tables side by side inside one table tend to be alike, rows above all, so each is made the size
  // of the last one at its depth and grows when it must. The outermost waits for its items.
  const size_t depth = depth_;
  if (shapes_.size() <= depth) shapes_.resize(depth + 1);
  const bool guessed = depth > 1 && shapes_[depth].has_value();
  TableBuilder table(state_, keyed_, guessed ? &*shapes_[depth] : nullptr);
  const bool hooked = items_ != nullptr && depth == items_depth_;
  lua_Integer lowest_index = std::numeric_limits<lua_Integer>::max();
  for (char next = Peek(); next != '}'; next = Peek()) {
    if (next == '[') {
      if (const lua_Integer index = PushBracketedKey(); index > 0) {
        lowest_index = std::min(lowest_index, index);
      }
      PushItem(hooked, 0);
      table.AddKeyed();
    } else if (!StartsName(next)) {
      PushItem(hooked, table.list_length() + 1);
      table.AddPositional();
    } else if (const std::string_view name = TakeWord(); AcceptEquals()) {
      PushName(name);
      PushItem(hooked, 0);
      table.AddKeyed();
    } else {
      PushNamed(name);
      if (hooked && lua_istable(state_, -1)) (*items_)(false, table.list_length() + 1);
      table.AddPositional();
    }
    // Which of the two the interpreter keeps depends on how it batches items.
    if (lowest_index <= table.list_length()) {
      Fail(fmt::format("position {} is also a key", lowest_index));
    }
    next = at_ != end_ && *at_ == ',' ? ',' : Peek();
    if (next == '}') break;
    if (next != ',' && next != ';') FailExpecting("\",\" or \"}\"");
    ++at_;
  }
  ++at_;
  table.Finish(lowest_index != std::numeric_limits<lua_Integer>::max());
  shapes_[depth] = table.shape();
  --depth_;
}

void TextParser::PushItem(bool hooked, lua::Integer position) {
  if (!hooked) [[likely]] {
    return PushValue();
  }
  const bool written_out = AtTable();
  PushValue();
  if (lua_istable(state_, -1)) (*items_)(written_out, position);
}

// Answers the key when it is a whole number, else 0.
lua::Integer TextParser::PushBracketedKey() {
  ++at_;
  // Most keys are short whole numbers, written `[digits] = `, which need neither the checks of a
  // key of any kind nor the general skips.
  if (numbers_ == NumberForms::kFinite && at_ != end_ && base::IsDigit(*at_) &&
      PushShortInteger(false)) {
    const lua::Integer key = lua_tointeger(state_, -1);
    if (end_ - at_ >= 4 && std::memcmp(at_, "] = ", 4) == 0) {
      at_ += 4;
    } else {
      Expect("]");
      Expect("=");
    }
    return key;
  }
  PushValue();
  const int type = lua_type(state_, -1);
  if (type != LUA_TNUMBER && type != LUA_TSTRING) Fail("expected a number or a string as a key");
  if (const lua_Number number = lua_tonumber(state_, -1); std::isnan(number)) {
    Fail("a key cannot be NaN");
  }
  Expect("]");
  Expect("=");
  return type == LUA_TNUMBER ? lua_tointeger(state_, -1) : 0;
}

// The "=" after a bare key; most often written with a space on either side.
bool TextParser::AcceptEquals() {
  if (end_ - at_ >= 3 && at_[0] == ' ' && at_[1] == '=' && at_[2] == ' ') {
    at_ += 3;
    return true;
  }
  if (Peek() != '=') return false;
  ++at_;
  return true;
}

void TextParser::PushName(std::string_view name) {
  // A name of up to eight bytes is told by the bytes themselves, packed into a word; no name has a
  // zero byte, so no two names pack alike and none packs into 0.
  const std::uint64_t packed = Packed(name, end_);
  constexpr int kSlotBits = std::countr_zero(kNamesKept);
  const size_t slot =
      packed != 0 ? base::SlotOf(packed, kSlotBits) : base::ShortHash(name) % kNamesKept;
  const auto position = static_cast<lua_Integer>(slot) + 1;
  KeptName& kept = kept_names_[slot];
  if (names_ != 0 && (packed != 0 ? kept.packed == packed : kept.text == name)) {
    lua_rawgeti(state_, names_, position);
    return;
  }
  if (lua::IsKeyword(name)) Fail(fmt::format("the key word \"{}\" cannot be a bare key", name));
  lua_pushlstring(state_, name.data(), name.size());
  if (names_ == 0) return;
  lua_pushvalue(state_, -1);
  lua_rawseti(state_, names_, position);
  kept = {packed, name};
}

void TextParser::PushNumber() {
  const bool negative = *at_ == '-';
  if (negative) {
    ++at_;
    if (const char first = Peek(); !base::IsDigit(first) && first != '.') FailExpecting("a number");
  }

  if (!PushShortInteger(negative)) PushLongNumber(negative);
}

// A numeral that is no short whole number, after its sign.
void TextParser::PushLongNumber(bool negative) {
  if (PushShortDecimal(negative)) return;
  const auto reads_as = [this](auto& number) {
    const auto [stop, error] = std::from_chars(at_, end_, number);
    if (error != std::errc() || (stop != end_ && (base::IsNameByte(*stop) || *stop == '.'))) {
      return false;
    }
    at_ = stop;
    return true;
  };
  // As in the interpreter, digits that overflow an integer make a float.
  if (lua_Integer integer = 0; reads_as(integer)) {
    PushWhole(integer, negative);
  } else if (double number = 0; reads_as(number)) {
    lua_pushnumber(state_, negative ? -number : number);
  } else if (Rest().starts_with("0x") || Rest().starts_with("0X")) {
    PushHexadecimal(negative);
  } else {
    FailExpecting("a finite decimal number");
  }
}

// A numeral of digits around a point, such as 0.25, and of at most 15 digits. Those digits as a
// whole number and the power of ten that divides it are both exact as doubles, so their quotient is
// rounded just as the reading of the text would round it.
bool TextParser::PushShortDecimal(bool negative) {
  constexpr int kExactDigits = 15;
  static constexpr auto kPowersOfTen = [] {
    std::array<double, kExactDigits + 1> powers{};
    double power = 1;
    for (double& entry : powers) {
      entry = power;
      power *= 10;
    }
    return powers;
  }();
  const char* at = at_;
  std::uint64_t digits = 0;
  int count = 0;
  const auto take_digits = [&] {
    for (; at != end_ && base::IsDigit(*at); ++at, ++count) {
      digits = digits * 10 + static_cast<unsigned>(*at - '0');
    }
  };
  take_digits();
  if (at == end_ || *at != '.') return false;
  const char* const point = at++;
  take_digits();
  if (count == 0 || count > kExactDigits || (at != end_ && (base::IsNameByte(*at) || *at == '.'))) {
    return false;
  }
  const double number = static_cast<double>(digits) / kPowersOfTen[at - point - 1];
  lua_pushnumber(state_, negative ? -number : number);
  at_ = at;
  return true;
}

// Most numbers are short whole ones: up to 18 digits cannot overflow, and need no general reading.
bool TextParser::PushShortInteger(bool negative) {
  constexpr std::ptrdiff_t kSafeDigits = 18;
  const char* const start = at_;
  const char* const end = end_;
  const char* at = start;
  std::uint64_t integer = 0;  // wraps around, harmlessly, on a longer run of digits
  if (const unsigned digits = end - at >= 8 ? LeadingDigits(at) : 8; digits < 8) {
    if (digits > 0) integer = ValueOfDigits(at, digits);
    at += digits;
  } else if (at < checked_from_) [[likely]] {
    for (; base::IsDigit(*at); ++at) integer = integer * 10 + static_cast<unsigned>(*at - '0');
  } else {
    for (; at != end && base::IsDigit(*at); ++at) {
      integer = integer * 10 + static_cast<unsigned>(*at - '0');
    }
  }
  if (at == start || at - start > kSafeDigits ||
      (at != end && (Is(*at, kNameByte) || *at == '.'))) {
    return false;
  }
  at_ = at;
  PushWhole(static_cast<lua_Integer>(integer), negative);
  return true;
}

void TextParser::PushWhole(lua::Integer integer, bool negative) {
  if (numbers_ == NumberForms::kWithNonFinite && integer <= 1 && ReadZeroDivisor()) {
    const double quotient = static_cast<double>(integer) / 0.0;
    lua_pushnumber(state_, negative ? -quotient : quotient);
  } else {
    lua_pushinteger(state_, negative ? -integer : integer);
  }
}

// The "/0" of 1/0, -1/0 or 0/0.
bool TextParser::ReadZeroDivisor() {
  const char* const before = at_;
  if (Peek() == '/') {
    ++at_;
    if (Peek() == '0' && (end_ - at_ == 1 || !(base::IsNameByte(at_[1]) || at_[1] == '.'))) {
      ++at_;
      return true;
    }
  }
  at_ = before;
  return false;
}

// Left to the interpreter's own reading, which wraps an integer around and takes a binary exponent.
void TextParser::PushHexadecimal(bool negative) {
  const std::string_view rest = Rest();
  size_t size = 2;
  while (size < rest.size() && (base::IsNameByte(rest[size]) || rest[size] == '.' ||
                                ((rest[size] == '-' || rest[size] == '+') &&
                                 (rest[size - 1] == 'p' || rest[size - 1] == 'P')))) {
    ++size;
  }
  const std::string numeral(rest.substr(0, size));
  if (lua_stringtonumber(state_, numeral.c_str()) != numeral.size() + 1) {
    FailExpecting("a finite number");
  }
  if (lua_isinteger(state_, -1)) {
    const auto magnitude = static_cast<std::uint64_t>(lua_tointeger(state_, -1));
    lua_pop(state_, 1);
    lua_pushinteger(state_, static_cast<lua_Integer>(negative ? 0 - magnitude : magnitude));
  } else {
    const double number = lua_tonumber(state_, -1);
    lua_pop(state_, 1);
    if (!std::isfinite(number)) FailExpecting("a finite number");
    lua_pushnumber(state_, negative ? -number : number);
  }
  at_ += size;
}

void TextParser::PushString() {
  const char quote = *at_++;
  std::string decoded;  // stays empty for a string without escapes
  while (true) {
    const char* const stop = std::find_if(
        at_, end_, [quote](char c) { return c == quote || c == '\\' || c == '\n' || c == '\r'; });
    if (stop == end_ || *stop == '\n' || *stop == '\r') Fail("a string is not closed");
    std::string_view run(at_, stop);
    at_ = stop + 1;
    if (*stop == quote) {
      if (!decoded.empty()) run = decoded.append(run);
      lua_pushlstring(state_, run.data(), run.size());
      return;
    }
    decoded += run;
    decoded += ReadEscape();
  }
}

char TextParser::ReadEscape() {
  constexpr std::string_view kLetters = "ntrabvf\\\"'";
  constexpr std::string_view kBytes = "\n\t\r\a\b\v\f\\\"'";
  if (const size_t known = at_ == end_ ? kNone : kLetters.find(*at_); known != kNone) {
    ++at_;
    return kBytes[known];
  }
  unsigned char byte = 0;
  const std::string_view digits = Rest().substr(0, 3);
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), byte);
  if (error != std::errc()) Fail(fmt::format("invalid escape \"\\{}\"", Rest().substr(0, 1)));
  at_ = stop;
  return static_cast<char>(byte);
}

lua::Value ParseValue(lua::Context context, std::string_view text, NumberForms numbers) {
  TextParser parser(context, text);
  parser.SetNumberForms(numbers);
  lua::Value value = parser.ReadValue();
  parser.ExpectEnd();
  return value;
}

}  // namespace orvik::dataset
