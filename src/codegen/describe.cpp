/*
 * Works out from a dataset's rows what a reader class needs. DescribeReader sorts the row keys,
 * takes the rows at them, lets the fullest row supply the schema, and scans all rows for each
 * field's type. A dataset it refuses yields notices without a reader, though notices may also come
 * with one. WithWholeRows makes a copy whose rows carry the defaults, so that fields left out of
 * the stored rows can be seen as well.
 */
#include "orvik/codegen/describe.h"

#include <algorithm>
#include <utility>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"
#include "orvik/base/number_text.h"
#include "orvik/codegen/names.h"
#include "orvik/dataset/key_order.h"
#include "orvik/dataset/rows.h"
#include "orvik/dataset/schema.h"
#include "orvik/lua/context.h"

namespace orvik::codegen {
namespace {

using dataset::TableKey;
using lua::Value;

// In ascending order, and of one kind: a number among them makes every text key a stray.
std::vector<TableKey> RowKeys(const Value& table) {
  std::vector<TableKey> numbers;
  // The entries for the name and the source file are no rows. If they counted, a dataset with
  // nothing else would seem to have text keys.
  std::vector<TableKey> texts;
  for (const auto& [key, row] : table.Entries()) {
    if (key.IsNumber()) {
      numbers.push_back({.number = key});
    } else if (key.IsString() && key.AsString() != dataset::kNameKey &&
               key.AsString() != dataset::kSourceFileKey) {
      texts.push_back({.text = key.ToText()});
    }
  }
  // The keys 3, 1 and "x" give 1 and 3, while "b" and "a" alone give "a" and "b".
  std::vector<TableKey> keys = std::move(numbers.empty() ? texts : numbers);
  dataset::SortKeys(keys);
  return keys;
}

// 2.5 has one and 3.0 has not. An infinite key counts as having one too, since IsWhole is false
// for it.
bool HasFraction(const TableKey& key) {
  return !key.is_string() && !base::IsWhole(key.number.AsNumber());
}

// Keys whose value is not a table are skipped, so the rows may be fewer than the keys and their
// indexes need not match.
std::vector<Value> RowsAt(const Value& table, const std::vector<TableKey>& keys) {
  std::vector<Value> rows;
  for (const TableKey& key : keys) {
    if (Value row = table.RawGet(key.AsArg()); row.IsTable()) rows.push_back(std::move(row));
  }
  return rows;
}

bool IsTextReference(const Value& value) {
  return value.IsString() && value.AsString().starts_with(dataset::kLanguageLeadingTag);
}

// The byte is taken as unsigned because a plain char may be signed, and then no byte would be
// above 127.
bool HasWideByte(const Value& value) {
  return value.IsString() &&
         std::ranges::any_of(value.AsString(), [](unsigned char byte) { return byte > 127; });
}

// The first of the rows with the most entries; nil when all are empty. The row also tells which
// fields are localized, so among equally full ones the one with the most text references wins.
Value FullestRow(const std::vector<Value>& rows) {
  Value fullest;
  std::pair<size_t, std::ptrdiff_t> best_rank;
  for (const Value& row : rows) {
    const std::vector<lua::Entry> entries = dataset::OwnFields(row).Entries();
    const std::pair rank(entries.size(),
                         std::ranges::count_if(entries, IsTextReference, &lua::Entry::value));
    // The comparison is strict, so the first of equal rows stays and a row of rank (0, 0) is not
    // chosen. Ranks (4, 0), (4, 2) and (4, 2) choose the second row.
    if (rank > best_rank) {
      best_rank = rank;
      fullest = row;
    }
  }
  return fullest;
}

// In mask order.
std::vector<dataset::SchemaField> SchemaOf(const Value& row) {
  std::vector<dataset::SchemaField> schema;
  for (const auto& [key, value] : dataset::OwnFields(row).Entries()) {
    if (key.IsString() && key.AsString() != dataset::kMaskKey) {
      schema.push_back({key.ToText(), value.IsTable()});
    }
  }
  // The hash and the order of the reader's fields both follow from this order.
  std::ranges::sort(schema, dataset::BeforeInMask, &dataset::SchemaField::name);
  return schema;
}

FieldType TypeOf(const Value& value) {
  if (value.IsString()) return FieldType::kText;
  if (!value.IsNumber()) return FieldType::kComplex;
  return base::IsWhole(value.AsNumber()) ? FieldType::kInt : FieldType::kFloat;
}

// The first value sets the type. After it only a fraction among whole numbers, or a table, counts.
FieldType ScanType(const std::vector<Value>& rows, const Value& fullest, std::string_view field) {
  std::optional<FieldType> type;
  // Text references are looked for in the fullest row alone, but a wide byte in any row scanned
  // also makes the text localized.
  bool localized = IsTextReference(fullest.Get(field));
  for (const Value& row : rows) {
    const Value value = row.Get(field);
    if (value.IsNil()) continue;
    if (value.IsTable()) return FieldType::kComplex;
    const FieldType found = TypeOf(value);
    // The values 1, 2.5 and 3 give kFloat, as a later whole number does not turn it back. The
    // values 1 and "a" stay kInt.
    if (!type || (type == FieldType::kInt && found == FieldType::kFloat)) type = found;
    localized = localized || HasWideByte(value);
  }
  if (type == FieldType::kText && localized) return FieldType::kLocalizedText;
  // A field without a value in any row has no type to go by and becomes kComplex.
  return type.value_or(FieldType::kComplex);
}

void DescribeFields(const std::vector<Value>& rows, const Value& fullest, Reader& reader) {
  const std::vector<dataset::SchemaField> schema = SchemaOf(fullest);
  reader.version_hash = dataset::SchemaHash(schema);

  std::vector<std::string> forms;
  forms.reserve(schema.size());
  for (const dataset::SchemaField& field : schema) forms.push_back(IdentifierForm(field.name));
  // All names are claimed together, and ids[i] belongs to schema[i].
  const std::vector<std::string> ids = NameScope().Claim(forms);
  for (size_t i = 0; i < schema.size(); ++i) {
    reader.fields.push_back({schema[i].name, ids[i], ScanType(rows, fullest, schema[i].name)});
  }
}

// Case is ignored for ASCII letters, and the first match wins. A field of that name that is not
// text is passed over.
std::optional<size_t> FindTextField(const std::vector<Field>& fields, std::string_view name) {
  for (size_t i = 0; i < fields.size(); ++i) {
    const bool is_text =
        fields[i].type == FieldType::kText || fields[i].type == FieldType::kLocalizedText;
    if (is_text && base::AsciiLower(fields[i].name) == base::AsciiLower(name)) return i;
  }
  return std::nullopt;
}

// A missing name throws instead of adding a notice, even if the options give a class name, because
// the reader records the dataset's name as well.
std::string NameOf(const Value& table) {
  const Value name = table.RawGet(dataset::kNameKey);
  if (!name.IsString()) throw base::Error("the dataset has no {}", dataset::kNameKey);
  return name.ToText();
}

// Fields already in `to` are overwritten, so the order of two copies decides which values stay.
void CopyEntries(const Value& from, const Value& to) {
  for (const auto& [key, value] : dataset::OwnFields(from).Entries()) to.RawSet(key, value);
}

}  // namespace

Description DescribeReader(const Value& dataset, const ReaderOptions& options) {
  Description description;
  // Returns a copy that holds the notices so far and no reader.
  const auto refuse = [&description](std::string reason) {
    description.notices.push_back(std::move(reason));
    return description;
  };
  if (options.class_name) CheckClassName(*options.class_name);

  const std::vector<TableKey> keys = RowKeys(dataset);
  if (keys.empty()) return refuse("invalid table: key of this table must be string or number");
  if (std::ranges::any_of(keys, HasFraction)) return refuse("key is not string or int, failed!");
  // RowKeys gives keys of one kind, so the first speaks for all.
  const bool text_keys = keys.front().is_string();
  if (text_keys) description.notices.emplace_back("inverse cache not support for string-key-table");

  const std::string class_name =
      options.class_name ? *options.class_name : ClassNameFor(NameOf(dataset));
  const std::vector<Value> rows = RowsAt(dataset, keys);
  Value fullest = FullestRow(rows);
  // Reached when no row has an entry of its own. Empty rows under 1 and 2 still give a reader, one
  // without fields, but under 2 and 3 they are refused.
  if (!fullest) fullest = dataset.RawGet(1);
  if (!fullest.IsTable()) return refuse(fmt::format("write {}.cs file failed", class_name));

  Reader reader{.dataset = NameOf(dataset),
                .class_name = class_name,
                .text_keys = text_keys,
                .has_key_zero = !dataset.RawGet(0).IsNil(),
                .holds_id = options.hold_id && !text_keys,
                .cache = options.cache};
  DescribeFields(rows, fullest, reader);
  if (std::ranges::count(reader.fields, "id", &Field::name) != 0) {
    description.notices.emplace_back("this table already has a field named 'id'");
  }
  // The name field is looked up only with a cache and number keys. If no text field matches, it
  // stays unset.
  if (options.name_field && options.cache.kind != CacheKind::kNone && !text_keys) {
    reader.name_field = FindTextField(reader.fields, *options.name_field);
  }
  description.reader = std::move(reader);
  return description;
}

Value WithWholeRows(const Value& dataset) {
  const lua::Context context = dataset.context();
  const Value defaults = dataset::Defaults(dataset);
  const auto defaults_row = [&] {
    // The mask is no field, but it lets a row without fields be the fullest under any key.
    Value row = context.NewRecord({{dataset::kMaskKey, ""}});
    if (defaults) CopyEntries(defaults, row);
    return row;
  };

  // The copy starts with the name alone, and of the other entries only tables are taken over. The
  // dataset itself stays as it is.
  Value whole = context.NewRecord({{dataset::kNameKey, dataset.RawGet(dataset::kNameKey)}});
  bool has_rows = false;
  for (const auto& [key, stored] : dataset.Entries()) {
    if (!stored.IsTable()) continue;
    const Value row = defaults_row();
    // Copied after the defaults, so the stored values win: defaults of hp 10 and mp 5 with a
    // stored hp of 30 give hp 30 and mp 5.
    CopyEntries(stored, row);
    whole.RawSet(key, row);
    has_rows = true;
  }
  // Without rows, the defaults stand in as row 1, so that their fields can still be described.
  if (!has_rows) whole.RawSet(1, defaults_row());
  return whole;
}

}  // namespace orvik::codegen
