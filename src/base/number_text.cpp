#include "orvik/base/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "orvik/base/error.h"

namespace orvik::base {
namespace {

template <typename Number>
std::optional<Number> ParseAll(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// Consumes what follows a "%". Width and precision have two digits at most, as in string.format.
bool SkipNumberConversion(std::string_view& rest) {
  const auto skip = [&rest](std::string_view bytes, size_t most) {
    size_t count = 0;
    for (; count < most && !rest.empty() && bytes.find(rest[0]) != bytes.npos; ++count) {
      rest.remove_prefix(1);
    }
    return count > 0;
  };
  skip("-+ #0", 5);
  skip("0123456789", 2);
  if (skip(".", 1)) skip("0123456789", 2);
  return skip("aAeEfFgG", 1);
}

bool TakesOneDouble(std::string_view rest) {
  if (rest.find('\0') != std::string_view::npos) return false;
  int conversions = 0;
  for (size_t percent; (percent = rest.find('%')) != std::string_view::npos;) {
    rest.remove_prefix(percent + 1);
    if (rest.starts_with('%')) {
      rest.remove_prefix(1);
    } else if (SkipNumberConversion(rest)) {
      ++conversions;
    } else {
      return false;
    }
  }
  return conversions == 1;
}

}  // namespace

bool IsWhole(double number) { return std::isfinite(number) && std::floor(number) == number; }

std::string NumberText(double number) {
  std::string text;
  AppendNumberText(text, number);
  return text;
}

namespace {

// Writes a number of at most thirteen digits, six of them after the point, as "%.14g" does, which
// is most numbers in datasets. The general conversion takes some ten times as long. Where the
// number scaled by a power of ten is whole, it lies so near that decimal that the fourteen digits
// of the conversion round to it.
bool AppendShortDecimal(std::string& out, double number) {
  constexpr std::array<double, 7> kScales{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
  constexpr std::array<std::uint64_t, 7> kPowers{1, 10, 100, 1'000, 10'000, 100'000, 1'000'000};
  constexpr double kDigitsBound = 1e13;
  // Below this, the conversion writes an exponent.
  constexpr double kLeastFixed = 1e-4;
  const double magnitude = std::fabs(number);
  if (!(magnitude >= kLeastFixed && magnitude < kDigitsBound)) return false;
  for (size_t places = 0; places < kScales.size(); ++places) {
    const double scaled = magnitude * kScales[places];
    if (scaled >= kDigitsBound) return false;
    if (scaled != std::floor(scaled)) continue;
    const auto digits = static_cast<std::uint64_t>(scaled);
    std::uint64_t fraction = digits % kPowers[places];
    size_t shown = places;
    for (; shown > 0 && fraction % 10 == 0; --shown) fraction /= 10;
    std::array<char, 32> buffer{};
    char* at = buffer.data();
    if (number < 0) *at++ = '-';
    at = std::to_chars(at, buffer.data() + buffer.size(), digits / kPowers[places]).ptr;
    if (shown > 0) {
      *at++ = '.';
      char* end = at + shown;
      for (char* digit = end; digit != at; fraction /= 10)
        *--digit = static_cast<char>('0' + fraction % 10);
      at = end;
    }
    out.append(buffer.data(), at);
    return true;
  }
  return false;
}

}  // namespace

void AppendNumberText(std::string& out, double number) {
  if (AppendShortDecimal(out, number)) return;
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                    std::chars_format::general, 14);
  out.append(buffer.data(), result.ptr);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  return ParseAll<std::int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<double> number = ParseAll<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

NumberFormat::NumberFormat(std::string_view format)
    : format_(format), is_default_(format == kDefaultNumberFormat) {
  if (!TakesOneDouble(format)) {
    throw Error("invalid number format \"{}\": expected one %a, %e, %f or %g conversion", format);
  }
}

std::string NumberFormat::Apply(double number) const {
  std::string text;
  AppendTo(text, number);
  return text;
}

void NumberFormat::AppendTo(std::string& out, double number) const {
  if (is_default_ || IsWhole(number)) {
    AppendNumberText(out, number);
    return;
  }
  const size_t start = out.size();
  const auto size = static_cast<size_t>(std::snprintf(nullptr, 0, format_.c_str(), number));
  out.resize(start + size);
  // snprintf ends its text with a zero byte, which the string holds room for past its end.
  std::snprintf(out.data() + start, size + 1, format_.c_str(), number);
}

}  // namespace orvik::base
