/*
 * Builds the Lua source of a dataset file as text and checks that it loads. Head, Tail and Return
 * are meant to be joined in that order, since the tail and the return refer to the local that Head
 * declares. Every piece draws on the same shared tables and local name, which the constructor
 * fixes, and tables become text through Text.
 */
#include "orvik/dataset/file_writer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"
#include "orvik/dataset/file_reader.h"
#include "orvik/dataset/rows.h"
#include "orvik/dataset/text_writer.h"
#include "orvik/lua/syntax.h"

namespace orvik::dataset {
namespace {

// A format template, so doubled braces come out as single ones. `__metatable` is set only after
// the loop: a row standing under two keys gets `setmetatable` twice, and the second call would
// raise an error if the metatable were already protected.
constexpr std::string_view kTail = R"(
local __default_values = {defaults}
do
	local base = {{
		__index = __default_values,
		__newindex = function()
			error( "{message}" )
		end
	}}
	for _, row in pairs( {name} ) do
		setmetatable( row, base )
	end
	base.__metatable = false
end
setmetatable( {name}, {{ __default = __default_values, __hash = {hash}, __masked = {masked} }} )
)";

// What the tail needs to mean something else than the dataset.
constexpr auto kTailNames = std::to_array<std::string_view>(
    {"__default_values", "base", "error", "pairs", "setmetatable", "createtable", "_ENV"});

std::string LocalName(std::string_view dataset_name, std::string_view overflow_name) {
  std::string name(dataset_name);
  std::ranges::replace_if(
      name, [](char c) { return !base::IsNameByte(c); }, '_');
  // A name that hides `pairs` or a shared table would break the lines after it. "base" becomes
  // "dataset_base", and "a.b" is usable as "a_b".
  const bool usable = lua::IsName(name) && std::ranges::count(kTailNames, name) == 0 &&
                      !name.starts_with("__rt_") && name != overflow_name;
  return usable ? name : "dataset_" + name;
}

}  // namespace

std::string SharedTables::NameAt(size_t position) const {
  // With a limit of 190, position 189 gives `__rt_190` and position 190 gives `__rt[1]`.
  if (position < local_limit) return fmt::format("__rt_{}", position + 1);
  return fmt::format("{}[{}]", overflow_name, position - local_limit + 1);
}

// `shared` is moved from first, so the overflow name is read from the member; this relies on
// `shared_` being declared before `local_name_`.
FileWriter::FileWriter(std::string_view dataset_name, SharedTables shared,
                       base::NumberFormat number_format)
    : shared_(std::move(shared)),
      number_format_(std::move(number_format)),
      local_name_(LocalName(dataset_name, shared_.overflow_name)) {}

std::string FileWriter::Head(const lua::Value& rows, bool by_name) const {
  std::string text;
  for (size_t position = 0; position < shared_.tables.size(); ++position) {
    // Declared once, just before its first entry: 200 tables with a limit of 190 ask for 10
    // places. Where `createtable` is nil, a plain table serves.
    if (position == shared_.local_limit) {
      text += fmt::format("local {} = createtable and createtable( {}, 0 ) or {{}}\n",
                          shared_.overflow_name, shared_.tables.size() - position);
    }
    const lua::Value& table = shared_.tables[position];
    if (position < shared_.local_limit) {
      const lua::Value name = shared_.names ? shared_.names.RawGet(table) : lua::Value();
      text += "local " + (name ? name.ToText() : shared_.NameAt(position));
    } else {
      text += shared_.NameAt(position);
    }
    text += " = " + Text(table, shared_.names) + "\n";
  }
  text += fmt::format("local {} = \n", local_name_);
  // Without `by_name` the rows get no names to refer to, though the shared tables are still
  // written and Tail still uses their names.
  text += Text(rows, by_name ? shared_.names : lua::Value());
  text += '\n';
  return text;
}

std::string FileWriter::Tail(const lua::Value& defaults, std::int32_t hash, bool masked) const {
  return fmt::format(kTail, fmt::arg("defaults", Text(defaults, shared_.names)),
                     fmt::arg("message", kReadOnlyMessage), fmt::arg("name", local_name_),
                     fmt::arg("hash", hash), fmt::arg("masked", masked));
}

std::string FileWriter::Return() const { return fmt::format("\nreturn {}\n", local_name_); }

void FileWriter::CheckLoads(lua::Context context, std::string_view file_text,
                            const std::string& source) const {
  try {
    context.Compile(file_text, local_name_);
  } catch (const lua::ScriptError& error) {
    throw base::Error("the dataset file would not load: {}", error.what());
  }
  try {
    ParseDatasetFile(context, file_text, source);
  } catch (const base::Error& error) {
    const std::string_view problem = error.what();
    // Matches the wording of the reader's messages, so a change there loses the hint.
    const bool unwritten =
        problem.find("unknown name") != problem.npos || problem.find("is not set") != problem.npos;
    throw base::Error("the reference host would not load the dataset file: {}{}", problem,
                      unwritten ? "; a shared table must be written, by name2value and tableIds, "
                                  "before whatever names it"
                                : "");
  }
}

std::string FileWriter::Text(const lua::Value& table, const lua::Value& names) const {
  // Beside the named tables: the overflow table, the dataset, and a key being assigned to.
  const size_t locals = std::min(shared_.tables.size(), shared_.local_limit) + 3;
  // `table` may itself be in `names`; `spelled_out` singles it out, as a shared table's own
  // definition can't be just its name. For 250 tables `live_locals` is 190 + 3 = 193.
  return WriteText(table.context(), table,
                   {.dialect = Dialect::kFile,
                    .number_format = number_format_,
                    .names = names,
                    .spelled_out = table,
                    .live_locals = static_cast<int>(locals)});
}

}  // namespace orvik::dataset
