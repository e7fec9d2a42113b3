/*
 * Turns the text of a sequence file into a CutsceneSequence. ReadSequence builds the path, checks
 * that the file is there and hands the path on as the source that errors and warnings name.
 * ParseSequence then reads the record, checks its playing time and compares its version.
 */
#include "orvik/cutscene/reader.h"

#include "orvik/base/error.h"
#include "orvik/base/file.h"
#include "orvik/cutscene/sequence_format.h"
#include "orvik/cutscene/table_reader.h"
#include "orvik/lua/package.h"

namespace orvik::cutscene {
namespace {

// Real seconds. The longest sequence lasts a minute; a host plays frame by frame, so a sequence of
// days would hold it for as long.
constexpr double kLongestPlay = 3600;

}  // namespace

void RequirePlayable(const CutsceneSequence& sequence, const std::string& source,
                     std::string_view field) {
  // Written as a negated comparison so that a NaN is refused too. 7200 seconds at a rate of 2 play
  // for 3600 and pass; at a rate of 1 they throw.
  if (const double real = sequence.duration / sequence.playback_rate; !(real <= kLongestPlay)) {
    throw base::Error(
        "{}: {}: {} seconds at a PlaybackRate of {} would play for {:.6g} seconds; a sequence "
        "plays for {:.6g} at most",
        source, field, sequence.duration, sequence.playback_rate, real, kLongestPlay);
  }
}

CutsceneSequence ParseSequence(std::string_view text, const std::string& source, const Warn& warn) {
  auto sequence = ReadRecord<CutsceneSequence>(text, source, warn);
  RequirePlayable(sequence, source);
  // A different version only warns, and the sequence keeps the number from its file.
  if (sequence.version != kFormatVersion) {
    warn(fmt::format("{}: Version: {} is read as {}", source, sequence.version, kFormatVersion));
  }
  return sequence;
}

std::string SequenceFile(const std::string& folder, std::string_view suffix) {
  return fmt::format("{}/{}{}{}", folder, kSequencePrefix, suffix, lua::kModuleExtension);
}

CutsceneSequence ReadSequence(const std::string& folder, std::string_view suffix,
                              const Warn& warn) {
  const std::string file = SequenceFile(folder, suffix);
  if (!base::IsFile(file)) throw base::Error("no such sequence \"{}\": no file {}", suffix, file);
  return ParseSequence(base::ReadFile(file), file, warn);
}

}  // namespace orvik::cutscene
