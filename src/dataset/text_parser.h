#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/lua/context.h"

namespace orvik::dataset {

// How many items of each kind a table holds.
struct TableShape {
  int positional = 0;
  int keyed = 0;
};

// Besides the numerals, table text writes infinities and NaN as 1/0, -1/0 and 0/0.
enum class NumberForms { kFinite, kWithNonFinite };

// Reads Lua literals (tables, numbers, quoted strings, true and false) and the tokens around them.
// Nothing is evaluated. White space and comments may stand between tokens. A fault throws
// base::Error as "source:line: what", or just "what" when the source has no name.
class TextParser {
 public:
  // Pushes the value of a name that stands where a value should; it may read further tokens.
  using NameResolver = std::function<void(std::string_view name)>;

  // `text` must outlive the parser. Without a resolver, such a name is a fault.
  TextParser(lua::Context context, std::string_view text, std::string source = {},
             NameResolver resolver = {});

  // Called for each item of the outermost table that is a table, with the item on top of the
  // stack, and which it may replace. `written_out` tells a table written out in place from one
  // that a name gave. A positional item's key is `position`; a keyed item's lies just below it,
  // and `position` is 0.
  using ItemHook = std::function<void(bool written_out, lua::Integer position)>;

  lua::Value ReadValue(const ItemHook* items = nullptr);

  void SetNumberForms(NumberForms numbers) { numbers_ = numbers; }

  // An identifier; key words count.
  std::string_view ReadName();

  // The next token as it is written: a name, a number, a string or one other byte.
  std::string_view ReadToken();

  // Consumes `token`, a word or punctuation, if it is next. Expect fails when it is not.
  bool Accept(std::string_view token);
  void Expect(std::string_view token);

  bool AtEnd();
  // Whether a table written out in place comes next.
  bool AtTable();
  void ExpectEnd();

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  std::string_view Rest() const { return {at_, end_}; }
  // Skips to the next token and answers its first byte, or 0 at the end.
  char Peek();
  void SkipComment();
  std::string_view TakeWord();
  [[noreturn]] void FailExpecting(std::string_view wanted);

  void Descend();
  void PushValue();
  void PushNamed(std::string_view name);
  void PushTable();
  [[gnu::always_inline]] inline void PushItem(bool hooked, lua::Integer position);
  lua::Integer PushBracketedKey();
  [[gnu::always_inline]] inline bool AcceptEquals();
  void PushNumber();
  bool PushShortInteger(bool negative);
  void PushLongNumber(bool negative);
  bool PushShortDecimal(bool negative);
  [[gnu::always_inline]] inline void PushWhole(lua::Integer integer, bool negative);
  bool ReadZeroDivisor();
  void PushHexadecimal(bool negative);
  void PushString();
  char ReadEscape();

  // Names repeat on every row, so each is made a string once, and found again by its text.
  static constexpr size_t kNamesKept = 128;
  void PushName(std::string_view name);

  lua_State* state_;
  std::string_view text_;
  // What is left to read runs from at_ to end_, the end of the text.
  const char* at_;
  const char* end_;
  // Just after the last byte that is neither white space nor part of a word. A run of either that
  // starts before it ends before it, so only a run from here on needs to watch for the text's end.
  const char* checked_from_ = nullptr;
  std::string source_;
  NameResolver resolver_;
  size_t depth_ = 0;
  // What ReadValue was given, and the depth of the items it is for.
  const ItemHook* items_ = nullptr;
  size_t items_depth_ = 0;
  NumberForms numbers_ = NumberForms::kFinite;
  // The strings of the names, where the stack index names_ holds them, and the name in each of
  // their places.
  struct KeptName {
    std::uint64_t packed = 0;
    std::string_view text;
  };
  lua::Value name_strings_;
  int names_ = 0;
  std::array<KeptName, kNamesKept> kept_names_{};
  // Which of the items waiting on the stack have a key, for all tables being read.
  std::vector<char> keyed_;
  // The last table read at each depth.
  std::vector<std::optional<TableShape>> shapes_;
};

// The one value that `text` spells. Throws base::Error when it is anything else.
lua::Value ParseValue(lua::Context context, std::string_view text,
                      NumberForms numbers = NumberForms::kFinite);

}  // namespace orvik::dataset
