/*
 * Plays one cutscene to its end in steps of a sixtieth of a second, with no wait between steps in
 * the loop itself.
 */
#include <utility>

#include "orvik/cli/commands.h"
#include "orvik/host/reference_host.h"

namespace orvik::cli {

void Play(const Project& project, const std::string& suffix, bool female) {
  constexpr double kFrame = 1.0 / 60;
  using Sex = host::CutscenePlayer::Sex;

  host::ReferenceHost host({.folders = project.folders, .region = project.region});
  host::CutscenePlayer& player = host.cutscenes();
  cutscene::CutsceneSequence sequence = player.Load(suffix);
  // Cleared before the start, so that the loop below can come to an end.
  if (std::exchange(sequence.looping, false)) {
    host.context().Print("host: the sequence loops; playing one round");
  }
  player.Start(std::move(sequence), female ? Sex::kFemale : Sex::kMale);
  while (player.playing()) player.Update(kFrame);
}

}  // namespace orvik::cli
