/*
 * Finds tables with equal contents, so that each can be written once and referred to by name. Add
 * works from the innermost tables outwards and puts the pooled table in place of every equal one.
 * Callers report their own uses through CountUse, and Shared then answers the tables used at least
 * twice, inner ones before those that hold them.
 */
#include "orvik/dataset/table_pool.h"

#include <utility>

#include "orvik/base/number_text.h"
#include "orvik/dataset/key_order.h"
#include "orvik/dataset/text_writer.h"

namespace orvik::dataset {
namespace {

std::string PlainSignature(const lua::Value& value) {
  if (value.IsString()) return EncodeEscapeString(value.AsString(), Dialect::kFile);
  if (value.IsNumber() && !value.IsInteger()) return base::NumberText(value.AsNumber());
  return value.ToText();
}

// Sorted, since the order of first meeting decides the names in the file.
std::vector<TableKey> SortedKeys(const lua::Value& table) {
  std::vector<TableKey> keys;
  for (const auto& [key, value] : table.Entries()) {
    keys.push_back(key.IsString() ? TableKey{.text = key.ToText()} : TableKey{.number = key});
  }
  SortKeys(keys);
  return keys;
}

}  // namespace

TablePool::Item TablePool::Add(const lua::Value& value) {
  if (!value.IsTable()) return {value, PlainSignature(value)};

  std::string form = "list";
  std::vector<Item> items;
  for (const TableKey& key : SortedKeys(value)) {
    // For {5,{}} the inner table has the form "list" and becomes "#0"; the outer one then has
    // "list 1 2,5,#0".
    form += ' ' + PlainSignature(value.context().NewValue(key.AsArg()));
    items.push_back(Add(value.RawGet(key.AsArg())));
    value.RawSet(key.AsArg(), items.back().value);
  }
  return Admit(value, std::move(form), items);
}

TablePool::Item TablePool::AddRow(const lua::Value& row, const std::vector<Item>& fields,
                                  std::string_view mask) {
  // The first word keeps a row from being pooled with a list.
  return Admit(row, std::string("row ").append(mask), fields);
}

void TablePool::CountUse(const Item& item) {
  if (item.value.IsTable()) ++members_[item.member].uses;
}

SharedTables TablePool::Shared(lua::Context context) const {
  SharedTables shared{.names = context.NewTable()};
  for (const Member& member : members_) {
    if (member.uses < 2) continue;
    shared.names.RawSet(member.table, shared.NameAt(shared.tables.size()));
    shared.tables.push_back(member.table);
  }
  return shared;
}

// `form` tells the kind of table and which keys its items stand under.
TablePool::Item TablePool::Admit(const lua::Value& table, std::string form,
                                 const std::vector<Item>& items) {
  for (const Item& item : items) form.append(",").append(item.signature);
  const auto [found, is_new] = by_contents_.try_emplace(std::move(form), members_.size());
  if (is_new) {
    members_.push_back({table});
    // Only a new table counts its items. An equal one is dropped, and its items with it, so
    // counting them again would name tables that are used once.
    for (const Item& item : items) CountUse(item);
  }
  const size_t member = found->second;
  return {members_[member].table, "#" + std::to_string(member), member};
}

}  // namespace orvik::dataset
