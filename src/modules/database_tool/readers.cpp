/*
 * Generates C# reader code for a dataset when a script asks for it. A request first passes the
 * list of finished classes; then the dataset is described, its notices are printed, its field
 * names are stored by id, and the code goes to a file or to the script's output. The list and the
 * name bank are captured by the function and also set on the module table, so scripts can reach
 * both.
 */
#include <algorithm>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "orvik/base/file.h"
#include "orvik/codegen/describe.h"
#include "orvik/codegen/emit.h"
#include "orvik/modules/database_tool/exports.h"

namespace orvik::modules {
namespace {

using codegen::CacheKind;
using lua::Call;
using lua::Value;

// The arguments of GenCSharpDefine, and what it captures.
enum { kDataset = 1, kClassName, kContainId, kNeedCache, kNameKey, kToFile, kGcCache, kInterval };
// Positions in the captured list given at registration, counted from 1; the two orders must stay
// the same.
enum { kDoneClasses = 1, kFieldNames };

// A missing argument stays an empty optional, distinct from a given empty string.
std::optional<std::string> GivenText(const Call& call, int position) {
  return std::optional<std::string>(call.OptionalString(position));
}

// With the sweeping flag, an interval that gives a number is written between two spaces and
// anything else becomes empty text. A plain cache also takes an interval that is text, as it
// stands. When a name key is given too, the sweeping request falls back to a plain cache and the
// interval is dropped.
codegen::Cache CacheOf(const Call& call) {
  if (!call.Flag(kNeedCache)) return {};
  const Value interval = call.Argument(kInterval);
  if (!call.Flag(kGcCache)) {
    return {CacheKind::kPlain, interval.IsNumber() ? base::NumberText(interval.AsNumber())
                                                   : GivenText(call, kInterval).value_or("")};
  }
  if (call.Flag(kNameKey)) {
    call.Print("go cache not support two cache");
    return {CacheKind::kPlain};
  }
  const Value number = interval.ToNumber();
  return {CacheKind::kSweeping,
          number ? fmt::format(" {} ", base::NumberText(number.AsNumber())) : ""};
}

void Generate(const Call& call, const std::string& code_root) {
  const codegen::Description description =
      codegen::DescribeReader(call.Table(kDataset), {.class_name = GivenText(call, kClassName),
                                                     .hold_id = call.Flag(kContainId),
                                                     .cache = CacheOf(call),
                                                     .name_field = GivenText(call, kNameKey)});
  for (const std::string& notice : description.notices) call.Print(notice);
  if (!description.reader) return;

  const codegen::Reader& reader = *description.reader;
  const Value bank = call.Captured(kFieldNames);
  // The bank gathers names over all calls, so a later field with the same id replaces the earlier
  // name.
  for (const codegen::Field& field : reader.fields) bank.Set(field.id, field.name);
  if (call.Flag(kToFile)) {
    base::ReplaceFile(codegen::ReaderFile(code_root, reader), codegen::EmitReader(reader));
  } else {
    call.Write(codegen::EmitReader(reader));
  }
}

void GenCSharpDefine(const Call& call, const std::string& code_root) {
  const Value name = call.Argument(kClassName);
  const Value done = call.Captured(kDoneClasses);
  // Only a named class with both the cache and file flags enters this list, so other requests can
  // be repeated freely.
  if (std::ranges::count(done.List(), name) != 0) return;
  // Before anything can stop the generation, so that a failed one counts as done as well.
  if (name && call.Flag(kNeedCache) && call.Flag(kToFile)) done.Append(name);
  // Without a dataset nothing is generated, though the name may already have been marked as done
  // above.
  if (call.Flag(kDataset)) Generate(call, code_root);
}

}  // namespace

void ExportReaders(const lua::Module& tool, const SharedSettings& settings) {
  const Value done_classes = tool.table().context().NewTable();
  const Value field_names = tool.table().context().NewTable();
  tool.table().Set("DatasetCSNames", done_classes);
  tool.table().Set("DatasetFieldNameBank", field_names);
  tool.Function("GenCSharpDefine",
                [settings](Call& call) { GenCSharpDefine(call, settings->folders.ReaderCode()); },
                {done_classes, field_names});
}

}  // namespace orvik::modules
