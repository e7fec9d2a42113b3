/*
 * Lets scripts walk a dataset with their own callbacks or print it. A record of callbacks is
 * turned into a Visitor for the walk; without a record the printing visitor is used. The variant
 * with a fallback first links the record to a default record through its metatable, then takes the
 * same path.
 */
#include <array>
#include <utility>

#include "orvik/dataset/walk.h"
#include "orvik/modules/database_tool/exports.h"

namespace orvik::modules {
namespace {

using dataset::Visitor;
using lua::Call;
using lua::Value;

// Both the reading of a script's record and the building of the default record go through this
// table, so a new kind of callback needs one entry here.
constexpr auto kCallbacks = std::to_array<std::pair<std::string_view, dataset::Visit Visitor::*>>({
    {"iVisit", &Visitor::whole_key},
    {"nVisit", &Visitor::fraction_key},
    {"sVisit", &Visitor::string_key},
    {"xVisit", &Visitor::other},
});

// Fields are read with Get, not RawGet, because the fallback variant supplies the missing ones
// through `__index`.
Visitor FromRecord(const Value& record) {
  Visitor visitor{.recursive = static_cast<bool>(record.Get("recursive"))};
  for (const auto& [name, member] : kCallbacks) {
    const Value callback = record.Get(name);
    // A missing callback leaves the visitor's member at its initial value.
    if (!callback) continue;
    visitor.*member = [callback](const Value& key, const Value& value, const std::string& path) {
      return callback.Call({key, value, path});
    };
  }
  return visitor;
}

// The printing visitor as a record that others can fall back on.
Value NewDefaultVisitor(lua::Context context) {
  const lua::Module record(context.NewRecord({{"recursive", true}}));
  for (const auto& callback : kCallbacks) {
    record.Function(callback.first, [member = callback.second](Call& call) {
      const dataset::Visit print = dataset::PrintingVisitor(call).*member;
      call.Return({print(call.Argument(1), call.Argument(2), std::string(call.String(3)))});
    });
  }
  return record.table();
}

void WalkDataset(Call& call) {
  const Value table = call.Table(1);
  const Value record = call.OptionalTable(2);
  call.Return({dataset::Walk(table, record ? FromRecord(record) : dataset::PrintingVisitor(call))});
}

void WalkWithFallback(Call& call) {
  const Value record = call.Argument(2);
  if (record.IsTable()) {
    // A read-only row would lose its fields along with its hooks.
    if (const Value hooks = record.Metatable(); hooks && !hooks.RawGet("__metatable").IsNil()) {
      call.FailArgument(2, "cannot change a protected metatable");
    }
    // This replaces the record's whole metatable and stays in place after the call. A record with
    // only `sVisit` then finds the other three callbacks, and `recursive` as true, in the default
    // record.
    record.SetMetatable(call.NewRecord({{"__index", call.Captured(1)}}));
  } else if (!record.IsNil()) {
    // Any other kind of argument is answered with false and no walk; nil goes on to the plain
    // printing walk.
    return call.Return({false});
  }
  WalkDataset(call);
}

void PrintDataset(Call& call) {
  dataset::PrintDataset(call.Table(1), std::string(call.OptionalString(2).value_or("")));
}

}  // namespace

void ExportWalks(const lua::Module& tool) {
  tool.Function("WalkDataset", WalkDataset);
  tool.Function("WalkDataset_Default", WalkWithFallback,
                {NewDefaultVisitor(tool.table().context())});
  tool.Function("PrintDataset", PrintDataset);
}

}  // namespace orvik::modules
