/*
 * Implements the string operations of `std.xstr` on bytes, not characters. Most are registered
 * through wrappers that look for nil first and answer nil with a message, so the bodies can read
 * their required arguments without checking. Searches take Lua patterns, while widths and
 * positions go through NumberOr, which falls back to a default instead of failing. Split and Help
 * are registered without a wrapper.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"
#include "orvik/lua/call.h"
#include "orvik/lua/pattern.h"
#include "orvik/modules/openers.h"
#include "orvik/modules/xstr_help.h"

namespace orvik::modules {
namespace {

using lua::Call;
using lua::Integer;

constexpr Integer kLongestResult = std::numeric_limits<int>::max();
constexpr const char* kNoSubString = "the string or the sub-string parameter is nil";

// Answers nil and `message` in place of running `body` when one of its first arguments is missing.
lua::Function Require(int count, const char* message, lua::Function body) {
  // `message` is kept as a bare pointer, so it must outlive the function, as a literal does. Only
  // nil is refused here; false or a number still reaches `body`.
  return [count, message, body = std::move(body)](Call& call) {
    for (int position = 1; position <= count; ++position) {
      if (call.Argument(position).IsNil()) return call.Return({nullptr, message});
    }
    body(call);
  };
}

lua::Function RequireString(lua::Function body) {
  return Require(1, "the string parameter is nil", std::move(body));
}

lua::Function Mapping(std::string (*map)(std::string_view)) {
  return RequireString([map](Call& call) { call.Return({map(call.String(1))}); });
}

lua::Function EveryByte(bool (*test)(char)) {
  // An empty string passes the test, as all_of finds no byte that fails.
  return RequireString(
      [test](Call& call) { call.Return({std::ranges::all_of(call.String(1), test)}); });
}

// Optional numbers are never refused: whatever `tonumber` rejects counts as left out.
Integer NumberOr(const Call& call, int position, Integer fallback) {
  const lua::Value number = call.Argument(position).ToNumber();
  if (!number || std::isnan(number.AsNumber())) return fallback;
  constexpr double kFar = 1e15;
  // Rounds down, so 2.7 gives 2 and -1.5 gives -2. The clamp comes before the cast, because
  // casting a double outside Integer's range is undefined.
  return static_cast<Integer>(std::clamp(std::floor(number.AsNumber()), -kFar, kFar));
}

std::string Repeat(std::string_view fill, Integer times) {
  // The empty fill must leave here, or the next line would divide by zero.
  if (times <= 0 || fill.empty()) return {};
  // Division keeps the check itself from overflowing: a fill of 2 bytes may repeat 1073741823
  // times.
  if (times > kLongestResult / std::ssize(fill)) throw base::Error("resulting string too large");
  std::string text;
  for (Integer i = 0; i < times; ++i) text += fill;
  return text;
}

// `left_share` says how much of the missing width is filled on the left.
lua::Function Padding(Integer (*left_share)(Integer missing)) {
  return RequireString([left_share](Call& call) {
    const std::string_view text = call.String(1);
    const std::string_view fill = call.OptionalString(3).value_or(" ");
    // Text already as wide as asked stays unchanged. For "ab", width 5 and "*", 3 are missing;
    // `center` puts 3 / 2 = 1 on the left and 2 on the right, giving "*ab**".
    const Integer missing = std::max<Integer>(NumberOr(call, 2, 0) - std::ssize(text), 0);
    const Integer left = left_share(missing);
    call.Return({Repeat(fill, left).append(text) + Repeat(fill, missing - left)});
  });
}

std::string Trim(std::string_view text) { return base::ReplaceAll(text, ' ', ""); }

bool MatchesAtStart(lua::Context context, std::string_view text, std::string_view pattern) {
  const auto match = lua::FindPattern(context.NewValue(text), pattern);
  // The search may find the pattern further on, and only a match at byte 0 counts.
  return match && match->begin == 0;
}

std::string Reversed(std::string_view text) { return {text.rbegin(), text.rend()}; }

void Count(Call& call) {
  const lua::Value text = call.NewValue(call.String(1));
  // The defaults 1 and -1 span the whole string, as in Lua's `sub`; "banana" from 3 is "nana",
  // with two matches of "a".
  const lua::Value range = text.CallMethod("sub", {NumberOr(call, 3, 1), NumberOr(call, 4, -1)});
  call.Return({lua::CountMatches(range, call.String(2))});
}

void StartsWith(Call& call) { call.Return({MatchesAtStart(call, call.String(1), call.String(2))}); }

void EndsWith(Call& call) {
  // Reversing both turns the end into the start: "name.lua" and "lua" become "aul.eman" and "aul".
  call.Return({MatchesAtStart(call, Reversed(call.String(1)), Reversed(call.String(2)))});
}

void ExpandTabs(Call& call) {
  // Each tab becomes the same number of spaces whatever its column; 0 or less removes it.
  call.Return({base::ReplaceAll(call.String(1), '\t', Repeat(" ", NumberOr(call, 2, 8)))});
}

void Join(Call& call) {
  const std::string_view between = call.String(2);
  std::string joined;
  for (const char byte : call.String(1)) {
    if (!joined.empty()) joined += between;
    joined += byte;
  }
  call.Return({joined});
}

void Partition(Call& call) {
  const std::string_view text = call.String(1);
  const auto match = lua::FindPattern(call.NewValue(text), call.String(2));
  // A match that reaches the end counts as none: "a=" with "=" gives "a=", "" and "".
  if (!match || match->end == text.size()) return call.Return({text, "", ""});
  call.Return({text.substr(0, match->begin), text.substr(match->begin, match->end - match->begin),
               text.substr(match->end)});
}

void ZeroFill(Call& call) {
  const std::string_view text = call.String(1);
  call.Return({Repeat("0", NumberOr(call, 2, 0) - std::ssize(text)).append(text)});
}

// Only the first byte of each match is dropped.
void Split(Call& call) {
  const std::string_view text = call.String(1);
  // As a pattern, two dashes would only ever match the empty string: they mean themselves.
  const std::string_view separator = call.String(2) == "--" ? "%-%-" : call.String(2);
  const lua::Value subject = call.NewValue(text);
  const lua::Value pieces = call.NewTable();
  size_t start = 0;
  while (const auto match = lua::FindPattern(subject, separator, start)) {
    // Going on from an empty match would drop one byte of text each round.
    if (match->begin == match->end) call.FailArgument(2, "separator matches the empty string");
    pieces.Append(text.substr(start, match->begin - start));
    // "a--b" split at "--" gives "a" and "-b".
    start = match->begin + 1;
  }
  // Runs even when nothing matched, so an empty text gives one empty piece.
  pieces.Append(text.substr(start));
  call.Return({pieces});
}

// Scripts call `xstr:help(name)`, so argument 1 is the module itself.
void Help(Call& call) { call.Print(XstrHelp(call.Argument(2).ToText()).value_or("nil")); }

}  // namespace

lua::Value OpenXstr(lua::Context context) {
  const lua::Module module(context.NewTable());
  module.Function("trim", Mapping(Trim));
  module.Function("capitalize", Mapping(base::Capitalize));
  module.Function("count", Require(2, kNoSubString, Count));
  // Callers may compare against the misspelling.
  module.Function("startswith",
                  Require(2, "the string or the sub-stirng parameter is nil", StartsWith));
  module.Function("endswith", Require(2, kNoSubString, EndsWith));
  module.Function("expendtabs", RequireString(ExpandTabs));
  module.Function("isalnum", EveryByte(base::IsAlnum));
  module.Function("isalpha", EveryByte(base::IsAlpha));
  module.Function("isdigit", EveryByte(base::IsDigit));
  module.Function("islower", EveryByte(base::IsLower));
  module.Function("isupper", EveryByte(base::IsUpper));
  module.Function("join", Require(2, kNoSubString, Join));
  module.Function("lower", Mapping(base::AsciiLower));
  module.Function("upper", Mapping(base::AsciiUpper));
  module.Function("partition", Require(2, kNoSubString, Partition));
  module.Function("zfill", RequireString(ZeroFill));
  // These two are named for the side that the fill goes on, not the text.
  module.Function("ljust", Padding([](Integer missing) { return missing; }));
  module.Function("rjust", Padding([](Integer) { return Integer{0}; }));
  module.Function("center", Padding([](Integer missing) { return missing / 2; }));
  module.Function("dir", [](Call& call) { call.Print(kXstrOperations); });
  module.Function("split", Split);
  module.Function("help", Help);
  return module.table();
}

}  // namespace orvik::modules
