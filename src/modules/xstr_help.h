#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvik::modules {

inline constexpr std::string_view kXstrOperations =
    "trim, capitalize, count, startswith, endswith, expendtabs, isalnum, isalpha, isdigit, "
    "islower, isupper, join, lower, upper, partition, zfill, ljust, rjust, center, dir, split, "
    "help";

// The call form, a description in GBK-encoded Chinese, and an example. `split` has no help text.
std::optional<std::string> XstrHelp(std::string_view operation);

}  // namespace orvik::modules
