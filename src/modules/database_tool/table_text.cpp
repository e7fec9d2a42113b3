/*
 * Converts Lua values to text and back. Both serializers read their layout from the same
 * arguments, but only SerializeTable uses the number format held in the shared settings, along
 * with a text buffer that is kept between calls. Parsing reports failure by a printed message and
 * a nil result rather than an error.
 */
#include <memory>
#include <string>

#include "orvik/base/error.h"
#include "orvik/dataset/text_parser.h"
#include "orvik/dataset/text_writer.h"
#include "orvik/modules/database_tool/exports.h"

namespace orvik::modules {
namespace {

using lua::Call;

// The limit is inclusive and also keeps the later cast to int from losing anything: 10000 is
// accepted, while 10001 and -1 are refused.
constexpr lua::Integer kDeepestStart = 10'000;

// From the arguments `skipnewlines` and `campact`.
dataset::Layout LayoutOf(const Call& call) {
  // Compact wins when both flags are set; with neither, the text is spread over lines.
  if (call.Flag(3)) return dataset::Layout::kCompact;
  return call.Flag(2) ? dataset::Layout::kOneLine : dataset::Layout::kLines;
}

// Past this, the text's room is given back after the call.
constexpr size_t kRoomKept = size_t{64} << 20;

void SerializeTable(Call& call, const ToolSettings& settings, std::string& text) {
  const lua::Integer depth = call.OptionalInt(5).value_or(0);
  if (depth < 0 || depth > kDeepestStart) call.FailArgument(5, "depth out of range");
  dataset::WriteText(call, call.Argument(1),
                     {.layout = LayoutOf(call),
                      .number_format = settings.number_format,
                      .depth = static_cast<int>(depth),
                      .names = call.OptionalTable(4)},
                     text);
  call.Return({text});
  // Swapping with a fresh string gives the memory back, which clear() need not do. A capacity of
  // exactly 64 MiB, 67,108,864 bytes, is still kept.
  if (text.capacity() > kRoomKept) std::string().swap(text);
}

void SerializeDictionary(Call& call) {
  call.Return(
      {dataset::WriteText(call, call.Argument(1),
                          {.dialect = dataset::Dialect::kDictionary, .layout = LayoutOf(call)})});
}

void DeserializeTable(Call& call) {
  const lua::Value given = call.Argument(1);
  // An argument that is not a string is turned into its text first, and that text is parsed.
  const lua::Value text = given.IsString() ? given : call.NewValue(given.ToText());
  try {
    // Only base::Error becomes a nil result; other exceptions pass through to the caller.
    call.Return({dataset::ParseValue(call, text.AsString(), dataset::NumberForms::kWithNonFinite)});
  } catch (const base::Error&) {
    call.Print("DeserializeTable failed!" + text.ToText());
    call.Return({nullptr});
  }
}

void SetNumberFormat(Call& call, ToolSettings& settings) {
  // A missing or empty format brings back the default one.
  const std::string_view format = call.OptionalString(1).value_or("");
  settings.number_format = format.empty() ? base::NumberFormat() : base::NumberFormat(format);
  call.Print("set NumberSerializedFormat: " + settings.number_format.text());
}

}  // namespace

void ExportTableText(const lua::Module& tool, const SharedSettings& settings) {
  // A large text would grow anew at every call.
  const auto text = std::make_shared<std::string>();
  tool.Function("SerializeTable",
                [settings, text](Call& call) { SerializeTable(call, *settings, *text); });
  tool.Function("SerializeTableToPythonDict", SerializeDictionary);
  tool.Function("DeserializeTable", DeserializeTable);
  tool.Function("SetNumberSerializedFormat",
                [settings](Call& call) { SetNumberFormat(call, *settings); });
}

}  // namespace orvik::modules
