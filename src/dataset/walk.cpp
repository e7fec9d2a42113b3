/*
 * Walks a Lua table in a repeatable order and hands its entries to the callbacks of a Visitor.
 * WalkTable takes the list part first, then sorts the other entries into groups by the kind of
 * their key, and comes back through Enter for nested tables. The member `answer_` carries the last
 * callback's answer through all levels, and a false result from any step unwinds the whole walk.
 * Two guards stand at the top of every level: one for this walk's own chain of tables, one for the
 * depth shared through the registry. The printing functions are ready-made visitors on top of
 * this.
 */
#include "orvik/dataset/walk.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "orvik/base/number_text.h"
#include "orvik/dataset/nesting.h"
#include "orvik/dataset/rows.h"

namespace orvik::dataset {
namespace {

using lua::Entry;
using lua::Value;

// Booleans, functions and tables fail this test, which is what sends them to `other` instead of a
// callback for their key.
bool IsPlain(const Value& value) { return value.IsNumber() || value.IsString(); }

// Under "t", the key 3 gives "t[3]" and 2.5 gives "t[2.5]". Fractions keep six significant digits.
std::string NumberPath(const std::string& path, const Value& key) {
  if (key.IsInteger()) return fmt::format("{}[{}]", path, key.AsInteger());
  return fmt::format("{}[{:g}]", path, key.AsNumber());
}

// A key at the top level with no path stands alone, without a leading dot: "b", but "a.b" below
// "a".
std::string NamePath(const std::string& path, const Value& key) {
  return path.empty() ? key.ToText() : path + "." + key.ToText();
}

// One more open table among all walks of a script state. A callback may begin a walk of its own, so
// the limits of single walks do not bound the C++ stack.
class SharedLevel {
 public:
  explicit SharedLevel(const Value& registry) : registry_(registry), outer_(registry.RawGet(kKey)) {
    const lua::Integer open = outer_ ? outer_.AsInteger() : 0;
    // Checked before the new count is stored, so a throw here leaves the registry as it was; the
    // destructor does not run for a half-built object.
    RequireRoomBelow(static_cast<size_t>(open));
    registry_.RawSet(kKey, open + 1);
  }
  SharedLevel(const SharedLevel&) = delete;
  SharedLevel& operator=(const SharedLevel&) = delete;
  // Puts back what was there before, also when an exception unwinds the walk. For the outermost
  // level that is nil, which removes the entry.
  ~SharedLevel() { registry_.RawSet(kKey, outer_); }

 private:
  static constexpr std::string_view kKey = "orvik.walk_depth";

  // Refers to the Walker's own member, which outlives every level it opens.
  const Value& registry_;
  Value outer_;
};

// Each step answers whether the walk goes on.
class Walker {
 public:
  Walker(lua::Context context, const Visitor& visitor)
      : visitor_(visitor), registry_(context.Registry()) {}

  const Value& answer() const { return answer_; }

  bool WalkTable(const Value& table, const std::string& path) {
    const Nesting::Level level(nesting_, table.Identity());
    const SharedLevel shared_level(registry_);
    const Value fields = OwnFields(table);
    const std::vector<Value> list = fields.List();
    if (visitor_.whole_key && !WalkList(list, path)) return false;

    // Not the length operator, which may count past a gap in the list and so hide keys.
    const auto length = static_cast<double>(list.size());
    std::vector<Entry> numbered;
    std::vector<Entry> named;
    for (Entry& entry : fields.Entries()) {
      const Value& key = entry.key;
      if (key.IsString()) {
        named.push_back(std::move(entry));
      } else if (!key.IsNumber()) {
        // Keys that are neither strings nor numbers are reported right here, unsorted and before
        // both groups. A table under such a key is passed to `other` and not entered.
        if (!Notify(visitor_.other, entry, path)) return false;
      } else if (!key.IsInteger() || key.AsInteger() < 1 || key.AsNumber() > length) {
        numbered.push_back(std::move(entry));
      }
    }
    // Sorting makes the order independent of how Lua stores the keys. NaN cannot be a key in Lua,
    // so the numbers have a proper order.
    std::ranges::sort(numbered, {}, [](const Entry& entry) { return entry.key.AsNumber(); });
    std::ranges::sort(named, {}, [](const Entry& entry) { return entry.key.AsString(); });
    return WalkNumbered(numbered, path) && WalkNamed(named, path);
  }

 private:
  bool WalkList(const std::vector<Value>& list, const std::string& path) {
    lua::Integer position = 0;
    return std::ranges::all_of(list, [&](const Value& value) {
      ++position;
      // In a walk that is not recursive, a table in the list goes to `other`, whereas Enter passes
      // silently over tables under the remaining number keys and string keys.
      if (value.IsTable() && visitor_.recursive) {
        return Enter(value, NumberPath(path, Value(static_cast<double>(position))));
      }
      return Notify(IsPlain(value) ? visitor_.whole_key : visitor_.other, {Value(position), value},
                    path);
    });
  }

  bool WalkNumbered(const std::vector<Entry>& entries, const std::string& path) {
    return std::ranges::all_of(entries, [&](const Entry& entry) {
      if (entry.value.IsTable()) return Enter(entry.value, NumberPath(path, entry.key));
      const Visit& by_key =
          base::IsWhole(entry.key.AsNumber()) ? visitor_.whole_key : visitor_.fraction_key;
      return Notify(IsPlain(entry.value) ? by_key : visitor_.other, entry, path);
    });
  }

  bool WalkNamed(const std::vector<Entry>& entries, const std::string& path) {
    const auto visit = [&](const Entry& entry) {
      return entry.value.IsTable() ||
             Notify(IsPlain(entry.value) ? visitor_.string_key : visitor_.other, entry, path);
    };
    const auto enter = [&](const Entry& entry) {
      return !entry.value.IsTable() || Enter(entry.value, NamePath(path, entry.key));
    };
    // Two passes over the same entries: the first lets tables through untouched, the second enters
    // them, so a table's own values are reported before anything nested under its names.
    return std::ranges::all_of(entries, visit) && std::ranges::all_of(entries, enter);
  }

  bool Enter(const Value& table, const std::string& path) {
    if (!visitor_.recursive) return true;
    // Without this reset, an entered table that triggers no callback would leave the answer of an
    // earlier entry as the result.
    answer_ = Value(true);
    return WalkTable(table, path);
  }

  bool Notify(const Visit& visit, const Entry& entry, const std::string& path) {
    // With no callback the old answer stands. It is true at this point, since a false one would
    // have ended the walk, so the entry is just passed over.
    if (visit) answer_ = visit(entry.key, entry.value, path);
    return static_cast<bool>(answer_);
  }

  const Visitor& visitor_;
  Value registry_;
  Nesting nesting_;
  Value answer_{true};
};

Visit Printer(lua::Context context, std::string (*path_of)(const std::string&, const Value&)) {
  return [context, path_of](const Value& key, const Value& value, const std::string& path) {
    context.Print(path_of(path, key) + " = " + value.ToText());
    return Value(true);
  };
}

}  // namespace

Value Walk(const Value& table, const Visitor& visitor, const std::string& path) {
  Walker walker(table.context(), visitor);
  walker.WalkTable(table, path);
  return walker.answer();
}

Visitor PrintingVisitor(lua::Context context) {
  return {.recursive = true,
          .whole_key = Printer(context, NumberPath),
          .fraction_key = Printer(context, NumberPath),
          .string_key = Printer(context, NamePath),
          .other = Printer(context, NamePath)};
}

void PrintDataset(const Value& table, const std::string& path) {
  Visitor visitor = PrintingVisitor(table.context());
  // The capture copies the old callback before the assignment replaces it. A reference to
  // `visitor.other` would make the new callback call itself without end.
  visitor.other = [print = visitor.other](const Value& key, const Value& value,
                                          const std::string& holder) {
    return key.IsString() ? print(key, value, holder) : Value(true);
  };
  Walk(table, visitor, path);
}

}  // namespace orvik::dataset
