#pragma once

#include <string_view>
#include <utility>

#include "orvik/lua/context.h"

namespace orvik::net {

inline constexpr std::string_view kCatalogueModule = "Net.MessageType";
inline constexpr std::string_view kVersionKey = "__VERSION__";
inline constexpr lua::Integer kProtocolVersion = 591;

// Requires every topic module and answers the catalogue's table: the version, each name's id and
// each id's definition. Throws, naming the module, for a malformed topic and for a name or an id
// that is used twice. docs/messages.md has the form of a topic module.
lua::Value LoadCatalogue(lua::Context context);

// Reads any table that has the catalogue's form. What it does not hold is nil.
class Catalogue {
 public:
  explicit Catalogue(lua::Value table) : table_(std::move(table)) {}

  lua::Value Version() const { return table_.Get(kVersionKey); }

  // Any text is a name and is looked up; another value is taken to be the id itself.
  lua::Value Id(const lua::Value& id_or_name) const;

  lua::Value Definition(const lua::Value& id) const;

  // A new table from ids to names.
  lua::Value NamesById() const;

 private:
  lua::Value table_;
};

}  // namespace orvik::net
