#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Everything that a reader class is written from.
namespace orvik::codegen {

enum class FieldType {
  kText,
  kLocalizedText,
  kInt,
  kFloat,
  kComplex,  // a table, or anything else that the host's own code has to read
};

struct Field {
  std::string name;  // as the dataset writes it
  std::string id;    // what follows "DBCache.FID_"
  FieldType type = FieldType::kComplex;
};

enum class CacheKind { kNone, kPlain, kSweeping };

struct Cache {
  CacheKind kind = CacheKind::kNone;
  std::string argument;  // C# text, for the constructors
};

struct Reader {
  std::string dataset;
  std::string class_name;
  bool text_keys = false;
  bool has_key_zero = false;
  bool holds_id = false;
  std::vector<Field> fields;  // in mask order
  std::int32_t version_hash = 0;
  Cache cache;
  std::optional<size_t> name_field;  // the one of `fields` that keys a second cache
};

}  // namespace orvik::codegen
