#include "orvik/dataset/table_pool.h"

#include <fmt/core.h>

#include "orvik/dataset/key_order.h"
#include "orvik/dataset/text_writer.h"

namespace orvik::dataset {
namespace {

// Sorted, since the order of first meeting decides the names in the file.
std::vector<TableKey> KeysOfTables(const lua::Value& table) {
  std::vector<TableKey> keys;
  for (const auto& [key, value] : table.Entries()) {
    if (!value.IsTable()) continue;
    keys.push_back(key.IsString() ? TableKey{.text = key.ToText()} : TableKey{.number = key});
  }
  SortKeys(keys);
  return keys;
}

}  // namespace

TablePool::TablePool(lua::Context context) : context_(context), short_names_(context.NewTable()) {}

lua::Value TablePool::Intern(const lua::Value& table, Role role) {
  if (by_identity_.contains(table.Identity())) return table;

  std::vector<lua::Value> inner;
  for (const TableKey& key : KeysOfTables(table)) {
    inner.push_back(Intern(table.RawGet(key.AsArg()), Role::kList));
    table.RawSet(key.AsArg(), inner.back());
  }
  std::string text =
      WriteText(context_, table,
                {.dialect = Dialect::kFile, .layout = Layout::kCompact, .names = short_names_});
  if (role == Role::kRow) text += "row";

  const auto [found, is_new] = by_text_.try_emplace(std::move(text), members_.size());
  if (is_new) {
    if (role == Role::kList) short_names_.RawSet(table, fmt::format("#{}", members_.size()));
    by_identity_.emplace(table.Identity(), members_.size());
    members_.push_back({table});
    for (const lua::Value& list : inner) CountUse(list);
  }
  return members_[found->second].table;
}

void TablePool::CountUse(const lua::Value& table) {
  ++members_[by_identity_.at(table.Identity())].uses;
}

SharedTables TablePool::Shared() const {
  SharedTables shared{.names = context_.NewTable()};
  for (const Member& member : members_) {
    if (member.uses < 2) continue;
    shared.names.RawSet(member.table, shared.NameAt(shared.tables.size()));
    shared.tables.push_back(member.table);
  }
  return shared;
}

}  // namespace orvik::dataset
