#include <algorithm>

#include "fuzz.h"
#include "orvik/cutscene/player.h"
#include "orvik/cutscene/reader.h"
#include "orvik/cutscene/writer.h"
#include "orvik/host/logging_stage.h"

namespace orvik::fuzz {
namespace {

void Ignore(const std::string&) {}

cutscene::CutsceneSequence Read(const std::string& text) {
  return cutscene::ParseSequence(text, "input.lua", Ignore);
}

void Play(cutscene::CutsceneSequence sequence) {
  constexpr int kFrames = 16;
  const double frame = std::min(sequence.duration / sequence.playback_rate / 5, 1e9);
  host::LoggingStage stage(Ignore);
  cutscene::Player player(std::move(sequence), stage,
                          [](int) { return std::optional(cutscene::DialogLine{}); });
  for (int i = 0; i < kFrames; ++i) {
    player.Advance(frame);
    if (i == 2) player.IdleAllActors();
  }
}

}  // namespace

// Whatever the reader takes can be played, and reads back as it is written.
void Check(const std::string& input) {
  const auto sequence = Accepted([&] { return Read(input); });
  if (!sequence) return;
  Play(*sequence);

  // Rounding to two decimals may turn a sound sequence into a faulty one, such as one of no length.
  const auto rounded = Accepted([&] { return Read(cutscene::WriteSequence(*sequence)); });
  if (!rounded) return;
  const std::string text = cutscene::WriteSequence(*rounded);
  ExpectSame(cutscene::WriteSequence(Read(text)), text);
}

}  // namespace orvik::fuzz
