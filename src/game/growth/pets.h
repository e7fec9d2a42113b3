#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"

// Pet arrays and pet training.
namespace orvik::game::growth {

// From `pet_array`.
std::optional<Row> PetArrayStage(const Dataset& arrays, int type, int stage);

// From `pet_array_up`.
std::optional<Row> PetArrayLevel(const Dataset& track, int level);

struct TrainingSlot {
  int hole = 0;    // from 1
  int degree = 0;  // from 0
  int prop = 0;    // a key of `battleprop`
  bool operator==(const TrainingSlot&) const = default;
};

// Between a slot and its row number in `pet_practice`, which is what identifies it.
std::optional<TrainingSlot> TrainingSlotAt(const Dataset& slots, int number);
std::optional<int> TrainingSlotNumber(const Dataset& slots, const TrainingSlot& slot);

// From `pet_practicerank`. A quality on the edge between two bands lies in both.
std::vector<Row> TrainingBands(const Dataset& bands, int quality);

}  // namespace orvik::game::growth
