/*
 * Turns the colour columns of two kinds of row into one RGB type, telling a row without a colour,
 * which gives nothing, from a malformed one, which fails.
 */
#include "orvik/game/presentation/colours.h"

#include <charconv>
#include <string>
#include <vector>

namespace orvik::game::presentation {
namespace {

constexpr int kColourDecoration = 1;

}  // namespace

std::optional<Rgb> PhotoColour(const Row& decoration) {
  if (decoration.Int("type") != kColourDecoration) return std::nullopt;
  const std::string digits = decoration.Text("p1");
  const char* const end = digits.data() + digits.size();
  unsigned packed = 0;
  // `from_chars` stops quietly at the first character that is no hexadecimal digit, so its end
  // pointer has to be compared as well. Six digits fill exactly the 24 bits unpacked below.
  if (digits.size() != 6 || std::from_chars(digits.data(), end, packed, 16).ptr != end) {
    decoration.Fail("p1", "expected six hexadecimal digits");
  }
  // "FF8000" unpacks to 255, 128 and 0.
  const auto channel = [packed](int shift) { return static_cast<int>((packed >> shift) & 0xFF); };
  return Rgb{channel(16), channel(8), channel(0)};
}

std::optional<Rgb> WarningColour(const Row& warning) {
  const std::vector<int> colour = warning.Ints("colour");
  if (colour.empty()) return std::nullopt;
  if (colour.size() != 3) warning.Fail("colour", "expected {red, green, blue} or {}");
  return Rgb{colour[0], colour[1], colour[2]};
}

}  // namespace orvik::game::presentation
