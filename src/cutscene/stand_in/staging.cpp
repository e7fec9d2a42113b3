#include "orvik/cutscene/stand_in/staging.h"

#include <cmath>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "orvik/cutscene/reader.h"
#include "orvik/cutscene/stand_in/description.h"
#include "orvik/cutscene/stand_in/draft.h"

namespace orvik::cutscene::stand_in {
namespace {

constexpr double kLongest = 1.006;  // a stored rotation, once rounded to hundredths

// The rotation as the file will hold it: rounded to hundredths, and where that would leave it
// longer than kLongest, with the components rounded the ways that bring it nearest unit length.
Quat Stored(const Quat& rotation) {
  Quat nearest = InHundredths(rotation);
  if (glm::length(nearest) <= kLongest) return rotation;
  double off = std::abs(glm::length(nearest) - 1);
  for (int ways = 0; ways < 16; ++ways) {
    Quat rounded;
    for (int i = 0; i < 4; ++i) {
      const double hundredths = rotation[i] * 100;
      rounded[i] = ((ways >> i) & 1 ? std::floor(hundredths) : std::ceil(hundredths)) / 100;
    }
    if (std::abs(glm::length(rounded) - 1) < off) {
      off = std::abs(glm::length(rounded) - 1);
      nearest = rounded;
    }
  }
  return nearest;
}

void StoreRotations(CutsceneSequence& sequence) {
  for (InternalObject& object : sequence.root.objects) object.rotation = Stored(object.rotation);
  for (TimelineContainer& container : sequence.containers) {
    for (Timeline& timeline : container.timelines) {
      if (auto* keys = std::get_if<TransformTimeline>(&timeline)) {
        for (TransformKey& key : keys->keys) key.rotation = Stored(key.rotation);
      } else if (auto* path = std::get_if<PathTimeline>(&timeline)) {
        path->source_rotation = Stored(path->source_rotation);
      }
    }
  }
}

}  // namespace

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
  StoreRotations(sequence);
  // Containers count on from the first index, passing over the one that the description skips.
  int index = description.first_index;
  for (TimelineContainer& container : sequence.containers) {
    if (index == description.skipped_index) ++index;
    container.index = index++;
  }
  return std::move(sequence);
}

}  // namespace orvik::cutscene::stand_in
