/*
 * Compares NumberText with the C library's own "%.14g" over hand-picked edges, scaled decimals,
 * regular fractions and random values. The numbers are first gathered in one vector, then doubled
 * by their negatives, and checked in a single loop at the end.
 */
#include "orvik/base/number_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace orvik::base {
namespace {

// The longest results have about 21 characters, such as -1.7976931348623e+308, so 64 leaves ample
// room.
std::string Printed(double number) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%.14g", number);
  return text.data();
}

// Short decimals are written from their digits and all else by the general conversion; both must
// read as "%.14g" does, at the edges of the short form too.
TEST(NumberText, WritesAsFourteenSignificantDigits) {
  // "%.14g" turns to an exponent below 1e-4 and from 1e14 on, hence the values on both sides of
  // 1e-4 and the large ones. Others test the rounding: 0.1 + 0.2 is not the double 0.3 but must be
  // written as 0.3.
  std::vector<double> numbers = {0.25,
                                 0.1,
                                 0.3,
                                 0.1 + 0.2,
                                 1e-4,
                                 9.9999e-5,
                                 1e-5,
                                 2e-4,
                                 0.000123,
                                 123456.789,
                                 1e12,
                                 9999999999999.0,
                                 1e13,
                                 12345678901234.5,
                                 1e15,
                                 1e300,
                                 5e-324,
                                 std::numeric_limits<double>::max(),
                                 1.0 / 3,
                                 2.0 / 3,
                                 3.0,
                                 0.0,
                                 -0.0,
                                 999999.9999995,
                                 0.0000015,
                                 123456789012.3456,
                                 4503599627370495.5,
                                 std::numeric_limits<double>::infinity()};
  // Decimals of up to eight places, divided out as a script would.
  for (const std::int64_t digits :
       {1LL, 7LL, 25LL, 999LL, 1001LL, 123456LL, 9999999LL, 4294967297LL, 999999999999LL,
        1000000000001LL, 9999999999999LL, 12345678901234LL}) {
    // Powers of ten up to 1e8 are exact in a double, so each quotient is the double nearest to its
    // decimal: 25 with three places gives 0.025.
    double scale = 1;
    for (int places = 0; places <= 8; ++places, scale *= 10) {
      numbers.push_back(static_cast<double>(digits) / scale);
    }
  }
  // Sevenths do not end unless the step divides by seven, multiples of 0.05 carry rounding errors
  // (3 * 0.05 lies just above 0.15), and 1/1024 is exactly 0.0009765625, with more places than the
  // decimals above.
  for (int step = 1; step <= 3000; ++step) {
    numbers.push_back(step / 7.0);
    numbers.push_back(step * 0.05);
    numbers.push_back(step / 1024.0);
  }
  // The fixed seed gives the same numbers in each run, so a failure can be repeated.
  std::mt19937_64 random(20270104);
  for (int draw = 0; draw < 20000; ++draw) {
    // Any bit pattern may come up, including infinities and NaN. The second draw stays with up to
    // 14 digits and moves the point by 0 to 15 places.
    numbers.push_back(std::bit_cast<double>(random()));
    const auto digits = static_cast<double>(random() % 100'000'000'000'000);
    numbers.push_back(digits / std::pow(10.0, static_cast<double>(random() % 16)));
  }
  // Walks a copy, because push_back may move the vector's storage and invalidate the loop's
  // iterators.
  for (const double number : std::vector<double>(numbers)) numbers.push_back(-number);

  for (const double number : numbers) {
    if (std::isnan(number)) continue;  // its sign is written as the library likes
    // The hexadecimal form identifies the failing double exactly, which fourteen digits may not.
    ASSERT_EQ(NumberText(number), Printed(number)) << std::hexfloat << number;
  }
}

}  // namespace
}  // namespace orvik::base
