#include "orvik/cutscene/stand_in/staging.h"

#include <utility>

#include <fmt/format.h>

#include "orvik/cutscene/reader.h"
#include "orvik/cutscene/stand_in/description.h"
#include "orvik/cutscene/stand_in/draft.h"

namespace orvik::cutscene::stand_in {

CutsceneSequence StageSequence(const Description& description, std::string_view suffix) {
  Draft draft{description, {}};
  CutsceneSequence& sequence = draft.sequence;
  sequence.name =
      description.name.empty() ? fmt::format("{}{}", kSequencePrefix, suffix) : description.name;
  sequence.duration = description.duration;
  sequence.root.position = description.position;
  sequence.root.rotation = FromEuler({0, description.facing, 0});
  StageShots(draft);
  StageCast(draft);
  StageEvents(draft);
  for (const std::string& node : description.nodes) draft.EnsureNode(node);
  // Containers count on from the first index, passing over the one that the description skips.
  int index = description.first_index;
  for (TimelineContainer& container : sequence.containers) {
    if (index == description.skipped_index) ++index;
    container.index = index++;
  }
  return std::move(sequence);
}

}  // namespace orvik::cutscene::stand_in
