/*
 * Lets Lua scripts bind host classes member by member. Using registers a namespace, DefineClass
 * finds a class and returns a builder, and the builder's sprop and method copy the declared
 * members into a partial HostClass. EndDefine passes that to Bind, which places the class at its
 * dotted global. The script functions share one Binder, kept alive by their closures. ExposeClass
 * goes straight to Bind with all members.
 */
#include "orvik/host/class_binder.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"

namespace orvik::host {
namespace {

using lua::Call;
using lua::Value;

// `bound` and the builders point into `classes`, so that vector must not grow or be reordered once
// the Binder is made.
struct Binder {
  std::vector<HostClass> classes;
  std::set<std::string> namespaces;
  std::vector<const HostClass*> bound;  // in the order of their first binding
};

// The table at a dotted global, made where it is missing.
Value NamespaceTable(lua::Context context, std::string_view name) {
  Value table = context.Globals();
  for (const std::string_view part : base::Split(name, '.')) {
    if (!base::IsIdentifier(part)) throw base::Error("\"{}\" is no namespace name", name);
    table = table.Subtable(part);
  }
  return table;
}

// Whole numbers and fractions are not told apart, so 1.5 passes for an "int". A type name other
// than these four accepts any value.
bool Fits(const Value& value, const std::string& type) {
  if (type == "string") return value.IsString();
  if (type == "bool") return value.IsBoolean();
  if (type == "int" || type == "float") return value.IsNumber();
  return true;
}

Value NewObject(lua::Context context, const HostClass& host_class) {
  const lua::Module object(context.NewTable());
  for (const HostClass::Method& method : host_class.methods) {
    const auto checked = [method](Call& call) {
      // The object is captured when the function is made. A script that calls with a dot instead
      // of a colon passes something else first and fails here.
      if (call.Argument(1) != call.Captured(1)) call.FailArgument(1, "the object expected");
      // Argument 1 is the object, so the first declared parameter is argument 2.
      int position = 1;
      for (const std::string& type : method.declaration.parameter_types) {
        ++position;
        if (!Fits(call.Argument(position), type)) call.FailArgument(position, type + " expected");
      }
      method.body(call);
    };
    object.Function(method.declaration.name, checked, {object.table()});
  }
  return object.table();
}

// Static properties read alike on the class and on its `__static_instance`.
Value Bind(lua::Context context, const HostClass& host_class) {
  // The properties are copied, because the reader stays in Lua after `host_class` may be gone. A
  // name that matches none returns no value, which Lua reads as nil.
  const auto read = [properties = host_class.properties](Call& call) {
    for (const auto& [declaration, get] : properties) {
      if (declaration.name != call.Argument(2).ToText()) continue;
      return call.Return({get ? get(call) : call.Captured(1)});
    }
  };
  // The object is made once per Bind and captured, so repeated reads of a property without a
  // getter give the same object.
  const Value hooks =
      context.NewRecord({{"__index", context.NewFunction(read, {NewObject(context, host_class)})}});
  const Value statics = context.NewTable();
  statics.SetMetatable(hooks);
  Value bound = context.NewRecord({{"__static_instance", statics}});
  bound.SetMetatable(hooks);

  const std::string_view name = host_class.full_name;
  const size_t dot = name.rfind('.');
  // "VeskScene.USCutscene" goes into the table VeskScene under the key USCutscene. Without a dot,
  // npos + 1 wraps to 0 below and the whole name becomes the key in the globals.
  const Value holder =
      dot == name.npos ? context.Globals() : NamespaceTable(context, name.substr(0, dot));
  holder.RawSet(name.substr(dot + 1), bound);
  return bound;
}

// Accepts a full name, or a short one that some namespace in use completes. If several classes
// match, the first in `classes` wins.
const HostClass& FindClass(const Binder& binder, const std::string& name) {
  for (const HostClass& candidate : binder.classes) {
    const auto holds = [&](const std::string& space) {
      return candidate.full_name == fmt::format("{}.{}", space, name);
    };
    if (candidate.full_name == name || std::ranges::any_of(binder.namespaces, holds)) {
      return candidate;
    }
  }
  throw base::Error("the host has no class \"{}\" in the namespaces in use", name);
}

template <typename Member>
Member FindMember(const std::vector<Member>& members, const Declaration& wanted, const Call& call) {
  const auto found = std::ranges::find(members, wanted, &Member::declaration);
  // The failure is put on argument 2, the declaration, as argument 1 is the builder.
  if (found == members.end()) {
    call.FailArgument(2, fmt::format("the class has no member \"{}\"", call.String(2)));
  }
  return *found;
}

Value NewBuilder(lua::Context context, const std::shared_ptr<Binder>& binder,
                 const HostClass* whole) {
  // Starts with the names only, so a member that the script never declares stays out of the bound
  // class.
  const auto declared = std::make_shared<HostClass>(HostClass{whole->full_name, whole->assembly});
  const lua::Module builder(context.NewTable());
  // Each operation holds `binder`, which owns `whole`.
  builder.Function("sprop", [binder, whole, declared](Call& call) {
    declared->properties.push_back(
        FindMember(whole->properties, ParseProperty(call.String(2)), call));
    // Returning the builder lets the script chain its calls.
    call.Return({call.Table(1)});
  });
  builder.Function("method", [binder, whole, declared](Call& call) {
    declared->methods.push_back(FindMember(whole->methods, ParseMethod(call.String(2)), call));
    call.Return({call.Table(1)});
  });
  builder.Function("EndDefine", [binder, whole, declared](Call& call) {
    call.Return({Bind(call, *declared)});
    // `whole` is recorded rather than `declared`, since its address is the same for each builder
    // of the class. Defining a class twice therefore lists it once.
    if (std::ranges::count(binder->bound, whole) == 0) binder->bound.push_back(whole);
  });
  return builder.table();
}

Value TypesByAssembly(lua::Context context, const Binder& binder) {
  Value listing = context.NewTable();
  for (const HostClass* bound : binder.bound) {
    listing.Subtable(bound->assembly).Append(bound->full_name);
  }
  return listing;
}

}  // namespace

void InstallClassBinder(lua::Context context, std::vector<HostClass> classes) {
  const auto binder = std::make_shared<Binder>(Binder{std::move(classes)});
  const lua::Module tinker(context.NewTable());
  tinker.Function("Using", [binder](Call& call) {
    // Called for its effect: the tables exist from here on, and a malformed name throws before it
    // is registered.
    NamespaceTable(call, call.String(1));
    binder->namespaces.emplace(call.String(1));
  });
  tinker.Function("DefineClass", [binder](Call& call) {
    call.Return({NewBuilder(call, binder, &FindClass(*binder, std::string(call.String(1))))});
  });
  tinker.Function("ListAllCachedType",
                  [binder](Call& call) { call.Return({TypesByAssembly(call, *binder)}); });
  context.Globals().Set("LuaTinker", tinker.table());
}

void ExposeClass(lua::Context context, const HostClass& host_class) { Bind(context, host_class); }

}  // namespace orvik::host
