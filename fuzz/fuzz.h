#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "orvik/base/error.h"

// Included by one file of each fuzzer, which defines Check.
namespace orvik::fuzz {

// An exception that leaves this is a finding.
void Check(const std::string& input);

// What `read` answers, or nothing when it refuses its input with a proper error.
template <typename Refusal = base::Error, typename Read>
auto Accepted(Read read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const Refusal&) {
    return std::nullopt;
  }
}

inline void ExpectSame(std::string_view actual, std::string_view expected) {
  if (actual == expected) return;
  fmt::print(stderr, "expected:\n{}\ngot:\n{}\n", expected, actual);
  std::abort();
}

}  // namespace orvik::fuzz

// NOLINTNEXTLINE(misc-definitions-in-headers)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  orvik::fuzz::Check(std::string(data, data + size));
  return 0;
}
