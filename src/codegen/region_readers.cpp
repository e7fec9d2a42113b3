#include "orvik/codegen/region_readers.h"

#include <map>
#include <utility>

#include "orvik/base/bytes.h"
#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/codegen/describe.h"
#include "orvik/codegen/emit.h"
#include "orvik/dataset/file_reader.h"

namespace orvik::codegen {
namespace {

Reader WholeReader(lua::Context context, const std::string& folder, const std::string& name) {
  Description description =
      DescribeReader(WithWholeRows(dataset::ReadDataset(context, folder, name)),
                     {.hold_id = true, .cache = {CacheKind::kPlain}});
  if (!description.reader) {
    throw base::Error("{}: {}", dataset::DatasetFile(folder, name), description.notices.back());
  }
  return std::move(*description.reader);
}

}  // namespace

ReaderCount WriteReaders(const std::string& region_folder, const std::vector<std::string>& names,
                         const std::string& code_root) {
  const lua::State state;
  // By lower-cased class name, since a workstation's file system may not tell the cases apart.
  std::map<std::string, Reader> readers;
  for (const std::string& name : names) {
    const Reader reader = WholeReader(state, region_folder, name);
    const Reader& first =
        readers.try_emplace(base::AsciiLower(reader.class_name), reader).first->second;
    if (first.dataset != name) {
      throw base::Error("datasets {} and {} would share the file {}", first.dataset, name,
                        ReaderFile(code_root, first));
    }
  }
  ReaderCount count;
  for (const auto& [key, reader] : readers) {
    ++(base::UpdateFile(ReaderFile(code_root, reader), EmitReader(reader)) ? count.written
                                                                           : count.unchanged);
  }
  return count;
}

}  // namespace orvik::codegen
