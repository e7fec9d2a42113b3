#include <algorithm>

#include <fmt/core.h>

#include "orvik/cli/commands.h"
#include "orvik/dataset/file_reader.h"
#include "orvik/dataset/rows.h"
#include "orvik/dataset/schema.h"
#include "orvik/dataset/walk.h"

namespace orvik::cli {
namespace {

bool HoldsOnlyDefaults(const lua::Value& row) {
  return row.IsTable() &&
         std::ranges::all_of(dataset::OwnFields(row).Entries(), [](const lua::Entry& field) {
           return field.key.IsString() && field.key.AsString() == dataset::kMaskKey;
         });
}

// A row that gives no field would print no line. In this copy such a row is `true`, which the
// printer below shows in the row's place. What PrintDataset would leave out is left out.
lua::Value WithDefaultRowsMarked(const lua::Value& dataset) {
  lua::Value copy = dataset.context().NewTable();
  for (const lua::Entry& entry : dataset.Entries()) {
    const lua::Value& key = entry.key;
    const lua::Value& value = entry.value;
    const bool printed = value.IsTable() || value.IsNumber() || value.IsString();
    if (key.IsNumber() && HoldsOnlyDefaults(value)) {
      copy.RawSet(key, true);
    } else if (key.IsString() || (key.IsNumber() && printed)) {
      copy.RawSet(key, value);
    }
  }
  return copy;
}

void PrintRows(const lua::Value& dataset) {
  const lua::Context context = dataset.context();
  dataset::Visitor visitor = dataset::PrintingVisitor(context);
  visitor.other = [context, print = visitor.other](const lua::Value& key, const lua::Value& value,
                                                   const std::string& path) {
    if (key.IsString()) return print(key, value, path);
    context.Print(fmt::format("[{}] holds only defaults", key.ToText()));
    return lua::Value(true);
  };
  dataset::Walk(WithDefaultRowsMarked(dataset), visitor);
}

}  // namespace

void Print(const Project& project, const std::string& name) {
  const lua::State state;
  const lua::Value table = dataset::ReadDataset(state, project.RegionFolder(), name);
  PrintRows(table);
  // Rows show only what differs from these.
  if (const lua::Value defaults = dataset::Defaults(table)) {
    dataset::PrintDataset(defaults, "__default");
  }
}

}  // namespace orvik::cli
