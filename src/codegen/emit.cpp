#include "orvik/codegen/emit.h"

#include <vector>

#include <fmt/core.h>

#include "orvik/codegen/names.h"
#include "orvik/codegen/templates.h"
#include "orvik/codegen/text_template.h"

namespace orvik::codegen {
namespace {

std::string StringLiteral(std::string_view text) {
  std::string literal = "\"";
  for (const char byte : text) {
    if (byte == '"' || byte == '\\') literal += '\\';
    if (static_cast<unsigned char>(byte) < ' ') {
      literal += fmt::format("\\u{:04x}", static_cast<int>(byte));
    } else {
      literal += byte;
    }
  }
  return literal + '"';
}

// How a scalar field is declared and read.
Texts ScalarTexts(const Field& field) {
  const std::string address = fmt::format("DBCache.FID_{}, {}", field.id, field.name.size());
  const auto number = [&address](const char* type, std::string_view getter) {
    return Texts{
        {"type", type}, {"initial", "0"}, {"read", fmt::format("q.{}({})", getter, address)}};
  };
  const auto text = [&address](std::string_view decoder) {
    return Texts{{"type", "string"},
                 {"initial", "String.Empty"},
                 {"read", fmt::format("Dataset.{}(q, {})", decoder, address)}};
  };
  if (field.type == FieldType::kInt) return number("int", "GetInt");
  if (field.type == FieldType::kFloat) return number("float", "GetFloat");
  return text(field.type == FieldType::kLocalizedText ? "DecodeToLocalizedString"
                                                      : "DecodeToDatabaseString");
}

void BindFields(const Reader& reader, Bindings& bindings) {
  std::vector<Texts>& complex = bindings.lists["complex"];
  std::vector<size_t> positions;
  std::vector<std::string> properties;
  std::vector<std::string> members;
  for (size_t position = 0; position < reader.fields.size(); ++position) {
    const Field& field = reader.fields[position];
    if (field.type == FieldType::kComplex) {
      complex.push_back({{"field", field.id}, {"position", std::to_string(position)}});
      continue;
    }
    positions.push_back(position);
    properties.push_back(AsIdentifier(field.id));
    members.push_back("m_" + field.id);
  }

  NameScope scope = ClassScope(reader);
  for (const std::string& property : properties) {
    // C# keeps the names of both accessors, even for a property without a setter.
    scope.Reserve("get_" + property);
    scope.Reserve("set_" + property);
  }
  // Properties choose first, because they are what the host's code is written against.
  properties = scope.Claim(properties);
  members = scope.Claim(members);

  std::vector<Texts>& scalars = bindings.lists["scalars"];
  for (size_t i = 0; i < positions.size(); ++i) {
    scalars.push_back(ScalarTexts(reader.fields[positions[i]]));
    scalars.back().insert({{"position", std::to_string(positions[i])},
                           {"property", Escaped(properties[i])},
                           {"member", members[i]}});
    if (positions[i] == reader.name_field) bindings.texts["name_member"] = members[i];
  }
}

Texts KeyTexts(bool text_keys) {
  if (text_keys) {
    return {{"key", "string"},
            {"Keys", "SKeys"},
            {"ForEach", "LuaTable_sForEach"},
            {"list_keys", "GetDatasetSKeys(DBName, true, pred, true)"}};
  }
  return {{"key", "int"},
          {"Keys", "IKeys"},
          {"ForEach", "LuaTable_iForEach"},
          {"list_keys", "GetDatasetIKeys(DBName, true, pred)"}};
}

Bindings Bind(const Reader& reader) {
  const bool sweeping = reader.cache.kind == CacheKind::kSweeping;
  Bindings bindings{
      .texts = {{"dataset", StringLiteral(reader.dataset)},
                {"class_name", reader.class_name},
                {"Class", Escaped(reader.class_name)},
                {"Companion", reader.class_name + "Ex"},
                {"Cache", sweeping ? "DataCacheLit" : "Common.Collections.Generic.Lit.Dictionary"},
                {"sweep", reader.cache.argument},
                {"hash", fmt::format("0x{:08x}", reader.version_hash)}},
      .flags = {{"holds_id", reader.holds_id},
                {"has_fields", !reader.fields.empty()},
                {"zero_is_no_key", !reader.text_keys && !reader.has_key_zero},
                {"cache", reader.cache.kind != CacheKind::kNone},
                {"sweeping", sweeping},
                {"name_cache", reader.name_field.has_value()}}};
  bindings.texts.merge(KeyTexts(reader.text_keys));
  BindFields(reader, bindings);
  return bindings;
}

}  // namespace

std::string EmitReader(const Reader& reader) {
  const Bindings bindings = Bind(reader);
  std::string source;
  for (const std::string_view section : templates::kFile) source += Render(section, bindings);
  return source;
}

std::string ReaderFile(const std::string& code_root, const Reader& reader) {
  return fmt::format("{}/{}.cs", code_root, reader.class_name);
}

}  // namespace orvik::codegen
