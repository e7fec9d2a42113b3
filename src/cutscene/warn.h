#pragma once

#include <functional>
#include <string>

namespace orvik::cutscene {

// Takes "source: path: what" for something in a file that is passed over.
using Warn = std::function<void(const std::string& message)>;

}  // namespace orvik::cutscene
