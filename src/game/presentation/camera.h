#pragma once

#include "orvik/game/dataset.h"

// The course of a camera preset, `seconds` after it was asked for.
namespace orvik::game::presentation {

// Of a `camera_shake` row: 0 during its delay and again from the moment it ends.
double ShakePower(const Row& shake, double seconds);

// How far a `camera_zoom` row has moved the camera. It moves at an even pace and stays there,
// or, with a `reset_time`, starts back as soon as it has arrived.
double ZoomDistance(const Row& zoom, double seconds);

}  // namespace orvik::game::presentation
