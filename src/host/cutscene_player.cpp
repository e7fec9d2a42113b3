/*
 * Plays cutscenes for Lua scripts and prints what happens in them. The constructor exposes the
 * script class, Load reads a sequence, Start begins it and Update moves it on. Stage lines collect
 * in `log_` until PrintLog writes them out through a Lua context.
 */
#include "orvik/host/cutscene_player.h"

#include <utility>

#include "orvik/cutscene/reader.h"
#include "orvik/game/presentation/subtitles.h"
#include "orvik/host/class_binder.h"

namespace orvik::host {

CutscenePlayer::CutscenePlayer(lua::Context context, const base::ProjectFolders& folders,
                               const std::string& region)
    : context_(context),
      folder_(folders.Cutscenes()),
      region_(context, folders.Region(region)),
      stage_([this](const std::string& line) { log_.push_back(line); }) {
  const auto open_dialog_box = [](lua::Call& call) {
    call.Print("host: open dialog box " + call.Argument(2).ToText());
  };
  // Lua can keep this function longer than the player lives. The weak pointer then no longer
  // locks, and the call does nothing.
  const auto idle_all_actors = [self = std::weak_ptr(self_)](lua::Call& call) {
    if (const auto player = self.lock()) (*player)->IdleAllActors(call);
  };
  ExposeClass(context, {.full_name = "VeskScene.USCutscene",
                        .properties = {{ParseProperty("USCutscene Instance")}},
                        .methods = {{ParseMethod("void OpenDialogBox(int id)"), open_dialog_box},
                                    {ParseMethod("void IdleAllActors()"), idle_all_actors}}});
}

cutscene::CutsceneSequence CutscenePlayer::Load(std::string_view suffix) const {
  return cutscene::ReadSequence(folder_, suffix, [this](const std::string& message) {
    context_.Print("host: warning: " + message);
  });
}

void CutscenePlayer::Start(cutscene::CutsceneSequence sequence, Sex sex) {
  player_.emplace(std::move(sequence), stage_, [&](int subtitle_id) {
    return game::presentation::FindDialogLine(region_.Get("subtitle"), subtitle_id, sex);
  });
  PrintLog(context_);
}

// Before the first Start there is nothing to advance, and only waiting lines are printed.
void CutscenePlayer::Update(double seconds) {
  if (player_) player_->Advance(seconds);
  PrintLog(context_);
}

void CutscenePlayer::IdleAllActors(lua::Context thread) {
  // Logged first, so that it precedes the lines the stage adds, and also when no cutscene is
  // loaded.
  log_.emplace_back("host: idle all actors");
  if (player_) player_->IdleAllActors();
  PrintLog(thread);
}

void CutscenePlayer::PrintLog(lua::Context thread) {
  // The lines are moved out before printing, so none is printed twice.
  for (const std::string& line : std::exchange(log_, {})) thread.Print(line);
}

}  // namespace orvik::host
