#pragma once

#include <span>
#include <string_view>

namespace orvik::net {

// The modules that hold the message definitions, one a topic, in the order in which they load.
std::span<const std::string_view> TopicModules();

}  // namespace orvik::net
