#include "orvik/base/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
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

void AppendNumberText(std::string& out, double number) {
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
