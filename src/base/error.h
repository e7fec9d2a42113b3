#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace orvik::base {

// Every failure that Orvik reports. The message is meant for the user: where, then what.
class Error : public std::runtime_error {
 public:
  template <typename... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace orvik::base
