#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvik::base {

inline constexpr std::string_view kDefaultNumberFormat = "%.14g";

// Finite and without a fraction.
bool IsWhole(double number);

// The number as "%.14g" writes it, whatever the locale.
std::string NumberText(double number);
void AppendNumberText(std::string& out, double number);

// The whole text as a decimal number, with an optional "-". Infinity and NaN are not numbers.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// A printf format that is known to take exactly one double.
class NumberFormat {
 public:
  NumberFormat() = default;

  // Throws unless `format` holds one %a, %e, %f or %g conversion and no other.
  explicit NumberFormat(std::string_view format);

  const std::string& text() const { return format_; }

  // Whole numbers keep the default form.
  std::string Apply(double number) const;
  // The same, appended to `out`.
  void AppendTo(std::string& out, double number) const;

 private:
  std::string format_{kDefaultNumberFormat};
  bool is_default_ = true;
};

}  // namespace orvik::base
