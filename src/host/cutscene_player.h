#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/base/project_folders.h"
#include "orvik/cutscene/player.h"
#include "orvik/game/dataset.h"
#include "orvik/game/presentation/sex.h"
#include "orvik/host/logging_stage.h"

namespace orvik::host {

// The reference host's cutscene player, which scripts know as `VeskScene.USCutscene`. It plays one
// sequence at a time on a LoggingStage and prints that stage's lines.
class CutscenePlayer {
 public:
  using Sex = game::presentation::Sex;

  CutscenePlayer(lua::Context context, const base::ProjectFolders& folders,
                 const std::string& region);
  CutscenePlayer(const CutscenePlayer&) = delete;
  CutscenePlayer& operator=(const CutscenePlayer&) = delete;

  // Throws for an unknown suffix or a malformed file.
  cutscene::CutsceneSequence Load(std::string_view suffix) const;

  // Stops what is playing and begins `sequence`, for a player character of that sex.
  void Start(cutscene::CutsceneSequence sequence, Sex sex);
  void Update(double seconds);
  bool playing() const { return player_ && player_->playing(); }

 private:
  void IdleAllActors(lua::Context thread);
  void PrintLog(lua::Context thread);

  lua::Context context_;
  std::string folder_;
  game::Region region_;
  // Printing runs script code, which may throw or call this player, so it waits until after a step.
  std::vector<std::string> log_;
  LoggingStage stage_;
  std::optional<cutscene::Player> player_;
  // Scripts hold this weakly: a finalizer may still call when the state closes, after the player.
  std::shared_ptr<CutscenePlayer*> self_ = std::make_shared<CutscenePlayer*>(this);
};

}  // namespace orvik::host
