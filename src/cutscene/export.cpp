#include "orvik/cutscene/export.h"

#include <map>

#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/cutscene/reader.h"
#include "orvik/cutscene/stand_in/description_format.h"
#include "orvik/cutscene/stand_in/staging.h"
#include "orvik/cutscene/table_reader.h"
#include "orvik/cutscene/writer.h"
#include "orvik/lua/package.h"

namespace orvik::cutscene {
namespace {

std::string StandInText(const std::string& file, std::string_view suffix) {
  // Descriptions come from no other tool, so an unknown field is a slip of the pen.
  const Warn refuse = [](const std::string& message) { throw base::Error("{}", message); };
  const auto description = ReadRecord<stand_in::Description>(base::ReadFile(file), file, refuse);
  CutsceneSequence sequence;
  try {
    sequence = stand_in::StageSequence(description, suffix);
  } catch (const base::Error& error) {
    throw base::Error("{}: {}", file, error.what());
  }
  RequirePlayable(sequence, file, "duration");
  return WriteSequence(sequence);
}

std::string FinishedText(const std::string& file, const Warn& warn) {
  std::string text = base::ReadFile(file);
  ParseSequence(text, file, warn);
  return text;
}

}  // namespace

size_t ExportSequences(const std::string& sources, const std::string& folder, const Warn& warn) {
  std::map<std::string, std::string> files;  // by stem
  for (const std::string& name : base::ListFiles(sources, lua::kModuleExtension)) {
    const std::string file = fmt::format("{}/{}", sources, name);
    const auto [known, is_new] = files.emplace(base::FileStem(file), file);
    if (!is_new) throw base::Error("{}: {} has the same name", file, known->second);
  }
  if (files.empty()) throw base::Error("{}: no sequences or descriptions", sources);

  std::map<std::string, std::string> texts;  // by suffix
  for (const auto& [stem, file] : files) {
    if (stem.starts_with(kSequencePrefix)) {
      texts[stem.substr(kSequencePrefix.size())] = FinishedText(file, warn);
    } else if (!files.contains(std::string(kSequencePrefix) + stem)) {
      texts[stem] = StandInText(file, stem);
    }
  }
  for (const auto& [suffix, text] : texts) base::UpdateFile(SequenceFile(folder, suffix), text);
  return texts.size();
}

}  // namespace orvik::cutscene
