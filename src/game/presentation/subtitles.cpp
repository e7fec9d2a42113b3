/*
 * Finds a subtitle by its key and takes the voice clip from the column for the character's sex.
 */
#include "orvik/game/presentation/subtitles.h"

namespace orvik::game::presentation {

std::optional<DialogLine> FindDialogLine(const Dataset& subtitles, int subtitle_id, Sex sex) {
  const std::optional<Row> row = subtitles.Find(subtitle_id);
  if (!row) return std::nullopt;
  return DialogLine{row->Text("sub"), row->Text(sex == Sex::kMale ? "sound_male" : "sound_female")};
}

}  // namespace orvik::game::presentation
