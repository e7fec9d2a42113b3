#pragma once

#include <exception>
#include <string>

namespace orvik::test {

// The message of what `body` throws, or "no error".
template <typename Body>
std::string ErrorOf(Body body) {
  try {
    body();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace orvik::test
