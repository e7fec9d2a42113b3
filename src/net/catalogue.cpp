/*
 * Builds one Lua table out of the built-in messages and the topic modules, and looks things up in
 * tables of that form. Loading makes three passes over a map keyed by message name: the built-ins
 * seed it, the topic modules add definitions and ids, and only then are ids handed out, since a
 * clash can be judged only once the ids are final. Names lead to ids and ids to definitions within
 * the same table, so the lookups tell the two apart by the type of the key.
 */
#include "orvik/net/catalogue.h"

#include <map>
#include <optional>
#include <string>

#include "orvik/base/error.h"
#include "orvik/net/built_in_messages.h"
#include "orvik/net/topics.h"

namespace orvik::net {
namespace {

constexpr std::string_view kNamePrefix = "MSG_";
constexpr lua::Integer kHighestId = 65535;

// By the time ids are assigned at least one of the two is set: a built-in starts with one, and
// ReadEntry refuses a new name without one. When both are set, `id` wins. The definition stays
// empty until a topic module supplies it, which is how a second one is noticed.
struct Message {
  std::string_view topic;
  std::optional<lua::Integer> id;  // the one that the game server knows
  std::optional<lua::Integer> stand_in_id;
  lua::Value definition;
};

using MessagesByName = std::map<std::string, Message>;

// The version shares the table with the names, so its string key must not pass for a message.
bool IsName(const lua::Value& key) { return key.IsString() && key.AsString() != kVersionKey; }

MessagesByName BuiltInNames() {
  MessagesByName messages;
  for (const BuiltInMessage& built_in : BuiltInMessages()) {
    Message& message = messages[std::string(built_in.name)];
    message.topic = built_in.topic;
    (built_in.id.stand_in ? message.stand_in_id : message.id) = built_in.id.value;
  }
  return messages;
}

lua::Integer ReadId(const lua::Value& id) {
  if (!id.IsInteger() || id.AsInteger() < 0 || id.AsInteger() > kHighestId) {
    throw base::Error("id: expected an integer from 0 to {}, got {}", kHighestId,
                      id.IsNumber() ? id.ToText() : id.TypeName());
  }
  return id.AsInteger();
}

// Takes `{id = ..., def = ...}` over into what is known of the message so far.
void ReadEntry(std::string_view topic, const lua::Value& entry, Message& message) {
  // A built-in name has no definition yet, so the first module to define it is let through.
  // `topic` is overwritten only after this check, so that the error names the earlier definer.
  if (message.definition) throw base::Error("{} defines it too", message.topic);
  if (!entry.IsTable()) throw base::Error("expected a table, got {}", entry.TypeName());
  // A misspelt "id" would otherwise send a built-in name under its old id.
  for (const lua::Entry& part : entry.Entries()) {
    const std::string key = part.key.ToText();
    if (key != "id" && key != "def") throw base::Error("'{}' is neither 'id' nor 'def'", key);
  }

  message.topic = topic;
  message.definition = entry.RawGet("def");
  if (!message.definition.IsTable()) {
    throw base::Error("def: expected a table, got {}", message.definition.TypeName());
  }
  // An id in the module replaces the built-in one; without it a built-in keeps the id it came
  // with.
  if (const lua::Value id = entry.RawGet("id"); !id.IsNil()) message.id = ReadId(id);
  if (!message.id && !message.stand_in_id) throw base::Error("a new message needs an id");
}

void ReadTopic(lua::Context context, std::string_view topic, MessagesByName& messages) {
  const lua::Value entries = context.Require(topic);
  if (!entries.IsTable()) throw base::Error("{}: the module must return a table", topic);
  for (const auto& [key, entry] : entries.Entries()) {
    const std::string name = key.ToText();
    try {
      if (!name.starts_with(kNamePrefix)) {
        throw base::Error("expected a message name that begins with {}", kNamePrefix);
      }
      // Creates the entry when the name is not built in. If ReadEntry throws, the half-filled map
      // goes down with the whole load.
      ReadEntry(topic, entry, messages[name]);
    } catch (const base::Error& error) {
      throw base::Error("{}: {}: {}", topic, name, error.what());
    }
  }
}

// Runs once every topic is read, so that topics are free to exchange ids. A stand-in id gives way
// to a real one: the game's files cannot be expected to avoid it.
std::map<lua::Integer, std::string> AssignIds(const MessagesByName& messages) {
  std::map<lua::Integer, std::string> names;
  for (const auto& [name, message] : messages) {
    if (!message.id) continue;
    const auto [holder, added] = names.emplace(*message.id, name);
    if (!added) {
      throw base::Error("{}: {}: id {} is also that of {} in {}", message.topic, name, *message.id,
                        holder->second, messages.at(holder->second).topic);
    }
  }
  for (const auto& [name, message] : messages) {
    if (message.id) continue;
    lua::Integer id = message.stand_in_id.value();
    while (!names.emplace(id, name).second) ++id;
  }
  return names;
}

}  // namespace

lua::Value LoadCatalogue(lua::Context context) {
  MessagesByName messages = BuiltInNames();
  for (const std::string_view topic : TopicModules()) ReadTopic(context, topic, messages);

  // Names from topic modules begin with MSG_, so none of them can overwrite the version.
  lua::Value catalogue = context.NewRecord({{kVersionKey, kProtocolVersion}});
  for (const auto& [id, name] : AssignIds(messages)) {
    catalogue.RawSet(name, id);
    catalogue.RawSet(id, messages.at(name).definition);
  }
  return catalogue;
}

// A value that is no string comes back unchecked, even if the table has no such id. The version's
// key gives nil rather than the protocol version.
lua::Value Catalogue::Id(const lua::Value& id_or_name) const {
  if (!id_or_name.IsString()) return id_or_name;
  return IsName(id_or_name) ? table_.Get(id_or_name) : lua::Value();
}

lua::Value Catalogue::Definition(const lua::Value& id) const {
  if (!id.IsNumber()) return {};
  lua::Value definition = table_.Get(id);
  if (!definition.IsTable()) return {};
  return definition;
}

// Entries under an id hold definitions and are passed over. Should two names share an id, the one
// visited last stays.
lua::Value Catalogue::NamesById() const {
  lua::Value names = table_.context().NewTable();
  for (const auto& [key, id] : table_.Entries()) {
    if (IsName(key)) names.RawSet(id, key);
  }
  return names;
}

}  // namespace orvik::net
