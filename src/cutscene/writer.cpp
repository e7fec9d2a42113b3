/*
 * Spells a sequence as Lua text by recursion over its types. Each Of overload handles one kind of
 * value; vectors and records pass their spelled entries to Block, while Numbers keeps short tuples
 * on one line. The text is built whole in memory, and a number or string that the format cannot
 * hold throws before anything is returned.
 */
#include "orvik/cutscene/writer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include <fmt/format.h>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"
#include "orvik/cutscene/sequence_format.h"

namespace orvik::cutscene {
namespace {

// A table with an entry on each line.
std::string Block(const std::vector<std::string>& entries) {
  if (entries.empty()) return "{}";
  std::string text = "{\n";
  for (const std::string& entry : entries) {
    // Each enclosing Block shifts an entry by one more tab, so no depth is passed down. Strings
    // are not altered, since Of refuses a newline in them.
    text += fmt::format("\t{},\n", base::ReplaceAll(entry, '\n', "\n\t"));
  }
  return text + "}";
}

// A class, so that the overloads find one another whatever their order.
struct Spelling {
  static std::string Of(bool flag) { return flag ? "true" : "false"; }
  static std::string Of(int number) { return std::to_string(number); }

  static std::string Of(double number) {
    if (!std::isfinite(number)) {
      throw base::Error("a sequence cannot hold the number {}", number);
    }
    std::string text = fmt::format("{:.2f}", number);
    // The point stops the trimming, so 100.00 becomes 100 and not 1; 1.50 becomes 1.5, and -0.001
    // goes by way of -0.00 and -0 to 0.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
  }

  static std::string Of(const std::string& text) {
    // Unsigned, so that the bytes of UTF-8 letters beyond ASCII do not count as negative and so
    // below the space.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; };
    if (std::ranges::any_of(text, forbidden)) {
      throw base::Error("a sequence cannot hold the text {:?}", text);
    }
    return '"' + text + '"';
  }

  static std::string Of(const Vec3& v) { return Numbers({v.x, v.y, v.z}); }
  static std::string Of(const Quat& q) { return Numbers({q.x, q.y, q.z, q.w}); }
  static std::string Of(const Colour& c) { return Numbers({c.r, c.g, c.b, c.a}); }
  static std::string Of(const CurveKey& key) {
    return Numbers({key.time, key.value, key.mode, key.in_slope, key.out_slope});
  }

  static std::string Numbers(std::initializer_list<double> numbers) {
    std::vector<std::string> items;
    for (double number : numbers) items.push_back(Of(number));
    return fmt::format("{{{}}}", fmt::join(items, ", "));
  }

  template <EnumType Enum>
  static std::string Of(Enum value) {
    // The enumerator's number is its index in kNames, as in TableReader; a value past the names
    // makes `at` throw.
    return Of(std::string(Format<Enum>::kNames.at(static_cast<size_t>(value))));
  }

  template <typename T>
  static std::string Of(const std::optional<T>& value) {
    return value ? Of(*value) : "nil";
  }

  template <typename... Kinds>
  static std::string Of(const std::variant<Kinds...>& value) {
    return std::visit([](const auto& record) { return Of(record); }, value);
  }

  template <typename T>
  static std::string Of(const std::vector<T>& list) {
    std::vector<std::string> items;
    items.reserve(list.size());
    for (const T& item : list) items.push_back(Of(item));
    return Block(items);
  }

  template <RecordType Record>
  static std::string Of(const Record& record) {
    // Lower-cased keys sort `clip` before `Type`, which plain bytes would not; names differing
    // only in case would overwrite each other.
    std::map<std::string, std::string> by_folded_name;
    const auto add = [&](std::string_view name, const std::string& text) {
      by_folded_name[base::AsciiLower(name)] = fmt::format("{} = {}", name, text);
    };
    if constexpr (TypedRecord<Record>) add(kTypeField, Of(std::string(Format<Record>::kType)));
    const Record defaults{};
    ForEachField<Record>([&](const auto& field) {
      // Texts are compared, not values: what rounds to the default is left out too.
      const std::string text = Of(record.*field.member);
      // A required field is written even at its default, because TableReader fails without it; an
      // optional 1.004 with default 1 spells as 1 and is dropped.
      if (!field.optional || text != Of(defaults.*field.member)) add(field.name, text);
    });
    std::vector<std::string> entries;
    entries.reserve(by_folded_name.size());
    for (const auto& [name, entry] : by_folded_name) entries.push_back(entry);
    return Block(entries);
  }
};

}  // namespace

std::string WriteSequence(const CutsceneSequence& sequence) {
  return fmt::format("return {}\n", Spelling::Of(sequence));
}

}  // namespace orvik::cutscene
