#pragma once

#include <span>
#include <string_view>

#include "orvik/lua/context.h"

// The messages that the catalogue knows without any file of the game.
namespace orvik::net {

struct BuiltInId {
  lua::Integer value;
  bool stand_in;  // made up: the game server does not know the message by it
};

struct StandInDefinition {
  std::string_view fields;
  const StandInDefinition* nested = nullptr;  // serves the type letter "0"
};

struct BuiltInMessage {
  std::string_view topic;
  std::string_view name;
  BuiltInId id;
  StandInDefinition definition;
};

std::span<const BuiltInMessage> BuiltInMessages();

// The value of a topic module that the game has no file for. Most topics have no messages.
lua::Value NewStandInTopic(lua::Context context, std::string_view module);

}  // namespace orvik::net
