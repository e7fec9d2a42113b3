#pragma once

#include "orvik/game/dataset.h"

// The course of a camera preset, `seconds` after it was asked for.
namespace orvik::game::presentation {

// Of a `camera_shake` row: 0 during its delay and again from the moment it ends.
double ShakePower(const Row& shake, double seconds);

// How far a `camera_zoom` row has moved the camera. It moves at an even pace, and then either
// stays or returns at once over its `reset_time`.
double ZoomDistance(const Row& zoom, double seconds);

}  // namespace orvik::game::presentation
