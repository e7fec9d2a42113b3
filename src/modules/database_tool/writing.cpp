#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/dataset/file_writer.h"
#include "orvik/dataset/schema.h"
#include "orvik/dataset/trim.h"
#include "orvik/modules/database_tool/exports.h"
#include "orvik/modules/database_tool/writer_record.h"

namespace orvik::modules {
namespace {

using lua::Call;
using lua::Value;

// Argument 1 without the columns that the list in argument 2 excludes; as it is without a list.
Value Trimmed(const Call& call) {
  if (!call.Argument(2).IsTable()) return call.Argument(1);
  std::vector<std::string> exclude;
  for (const Value& key : call.Argument(2).List()) {
    if (!key.IsString()) call.FailArgument(2, "list of strings expected");
    exclude.emplace_back(key.AsString());
  }
  return dataset::TrimDataset(call.Table(1), exclude);
}

// From the record `tableRef` in argument 4.
dataset::SharedTables SharedTablesOf(const Call& call) {
  dataset::SharedTables shared;
  const Value record = call.OptionalTable(4);
  if (!record) return shared;
  const auto table_field = [&](std::string_view name) {
    Value table = record.Get(name);
    if (!table.IsTable()) call.FailArgument(4, fmt::format("{} must be a table", name));
    return table;
  };
  if (record.Get("ptr2ref")) shared.names = table_field("ptr2ref");
  if (!record.Get("name2value")) return shared;

  if (const Value limit = record.Get("maxLocalVariableNum")) {
    if (limit.AsInteger() < 0) call.FailArgument(4, "maxLocalVariableNum is negative");
    shared.local_limit = static_cast<size_t>(limit.AsInteger());
  }
  if (const Value name = record.Get("refTableName")) shared.overflow_name = name.AsString();
  const Value tables = table_field("tables");
  for (const Value& id : table_field("tableIds").List()) {
    shared.tables.push_back(tables.Get(id));
    if (!shared.tables.back().IsTable()) {
      call.FailArgument(4, fmt::format("tables has no table for the id {}", id.ToText()));
    }
  }
  return shared;
}

// Takes the entries that are no rows out of a dataset for the length of a write, so that the
// dataset can be written again.
class RowsOnly {
 public:
  explicit RowsOnly(Value dataset) : dataset_(std::move(dataset)) {
    for (lua::Entry& entry : dataset_.Entries()) {
      if (entry.value.IsTable()) continue;
      dataset_.RawSet(entry.key, nullptr);
      taken_.push_back(std::move(entry));
    }
  }
  RowsOnly(const RowsOnly&) = delete;
  RowsOnly& operator=(const RowsOnly&) = delete;
  ~RowsOnly() {
    for (const auto& [key, value] : taken_) dataset_.RawSet(key, value);
  }

 private:
  Value dataset_;
  std::vector<lua::Entry> taken_;
};

// Marks the writer that TrimDatasetFile hands to postOutput as closed once the call ends, so that a
// writer kept beyond it does not lose its text unnoticed.
class WriterOpen {
 public:
  WriterOpen() = default;
  WriterOpen(const WriterOpen&) = delete;
  WriterOpen& operator=(const WriterOpen&) = delete;
  ~WriterOpen() { *open_ = false; }

  Output Gathering(const std::shared_ptr<std::string>& text) const {
    return {[text, open = open_](lua::Context, std::string_view more) {
      if (!*open)
        throw base::Error("FileWriter.write: the writer is closed: TrimDatasetFile ended");
      text->append(more);
    }};
  }

 private:
  std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
};

void TrimDatasetFile(Call& call, const ToolSettings& settings) {
  const Value name = call.Table(1).RawGet(dataset::kNameKey);
  const Value file = call.Table(1).RawGet(dataset::kSourceFileKey);
  const bool to_file = call.Flag(3);
  if (to_file && !file.IsString()) {
    throw base::Error("TrimDatasetFile: the dataset has no __sourcefile to write to");
  }
  const dataset::FileWriter writer(name ? name.ToText() : "dataset", SharedTablesOf(call),
                                   settings.number_format);
  const Value post_output = call.Flag(4) ? call.Table(4).Get("postOutput") : Value();

  // The text is gathered and checked first: the old file may be the dataset's only copy, and text
  // on standard output is as likely to be loaded.
  const auto text = std::make_shared<std::string>();
  {
    const WriterOpen writer_open;
    const Output output = writer_open.Gathering(text);
    const Value rows = Trimmed(call);
    const RowsOnly rows_only(rows);
    output.write(call, writer.Head(rows, /*by_name=*/!call.Argument(2).IsTable()));
    if (post_output) post_output.Call({NewWriterRecord(call, output), writer.local_name()});
    output.write(call, writer.Return());
  }
  try {
    writer.CheckLoads(call, *text, to_file ? file.ToText() : "the text");
  } catch (const base::Error& error) {
    throw base::Error("TrimDatasetFile: {}", error.what());
  }
  if (to_file) {
    base::ReplaceFile(file.ToText(), *text, base::ReadOnly::kReplace);
  } else {
    StandardOutput().write(call, *text);
  }
}

void CreateFileWriter(Call& call) {
  const auto path = call.OptionalString(1);
  const auto mode = call.OptionalString(2);
  if (!path || !mode) {
    call.Return({NewWriterRecord(call, StandardOutput())});
    return;
  }
  if (path->empty()) throw base::Error("CreateFileWriter: argument #1: the file name is empty");
  try {
    call.Return({NewWriterRecord(call, OpenOutput(std::string(*path), std::string(*mode)))});
  } catch (const base::Error& error) {
    throw base::Error("CreateFileWriter: {}", error.what());
  }
}

}  // namespace

void ExportWriting(const lua::Module& tool, const SharedSettings& settings) {
  tool.Function("TrimDataset", [](Call& call) { call.Return({Trimmed(call)}); });
  tool.Function("TrimDatasetFile", [settings](Call& call) { TrimDatasetFile(call, *settings); });
  tool.Function("CreateFileWriter", CreateFileWriter);
}

}  // namespace orvik::modules
