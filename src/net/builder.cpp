/*
 * Creates a message table from a definition by walking its `fields` text and giving each field a
 * starting value by its type letter. A digit leads to a nested definition, which is built by the
 * same method, so messages nest as deep as their definitions.
 */
#include "orvik/net/builder.h"

#include <string_view>
#include <vector>

#include "orvik/base/bytes.h"
#include "orvik/dataset/nesting.h"

namespace orvik::net {
namespace {

constexpr char kListMark = '$';

struct Field {
  std::string_view name;
  char type;
  bool is_list;
};

// "id,$tags,iz": the names, then a type letter for each. No fields when the counts differ.
std::vector<Field> ParseFields(std::string_view text) {
  std::vector<std::string_view> segments = base::Split(text, ',');
  std::erase(segments, "");
  // The last segment holds the letters: "id,$tags,iz" has 3 segments and 3 - 1 = 2 letters. Field
  // names are views into `text`, which must outlive them.
  if (segments.empty() || segments.back().size() != segments.size() - 1) return {};

  const std::string_view types = segments.back();
  std::vector<Field> fields;
  fields.reserve(types.size());
  for (size_t i = 0; i < types.size(); ++i) {
    const bool is_list = segments[i].starts_with(kListMark);
    fields.push_back({segments[i].substr(is_list ? 1 : 0), types[i], is_list});
  }
  return fields;
}

class Builder {
 public:
  Builder(lua::Context context, Lists lists) : context_(context), lists_(lists) {}

  lua::Value NewMessage(const lua::Value& definition) {
    // Marks the definition as being built until this call returns, so that one enclosing itself is
    // caught, while two sibling fields may share one.
    const dataset::Nesting::Level level(nesting_, definition.Identity());
    lua::Value message = context_.NewTable();
    const lua::Value text = definition.Get("fields");
    if (!text.IsString()) return message;
    for (const Field& field : ParseFields(text.AsString())) {
      message.RawSet(field.name, field.is_list ? NewList(definition, field.type)
                                               : NewValue(definition, field.type));
    }
    return message;
  }

 private:
  lua::Value NewList(const lua::Value& definition, char type) {
    lua::Value list = context_.NewTable();
    // Lua lists start at 1. With kEmpty the nested definition is not visited, so a definition may
    // contain a list of itself.
    if (lists_ == Lists::kOneElement) list.RawSet(1, NewValue(definition, type));
    return list;
  }

  // Nil for a digit without a nested definition.
  lua::Value NewValue(const lua::Value& definition, char type) {
    if (base::IsDigit(type)) {
      // '0' reads key 0, '3' reads key 3.
      const lua::Value nested = definition.Get(type - '0');
      return nested.IsTable() ? NewMessage(nested) : lua::Value();
    }
    switch (type) {
      case 't':
        return lua::Value(false);
      case 'z':
        return context_.NewValue("");
      case 'l':
      case 'L':
        return context_.NewValue("0");  // long integers travel as decimal text
      default:
        return context_.NewValue(0);
    }
  }

  lua::Context context_;
  Lists lists_;
  dataset::Nesting nesting_;
};

}  // namespace

lua::Value BuildMessage(const lua::Value& definition, Lists lists) {
  return Builder(definition.context(), lists).NewMessage(definition);
}

}  // namespace orvik::net
