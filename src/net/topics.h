#pragma once

#include <span>
#include <string_view>

namespace orvik::net {

// The modules that hold the message definitions, one a topic, in loading order.
std::span<const std::string_view> TopicModules();

}  // namespace orvik::net
