/*
 * Computes shake and zoom from a preset row and the elapsed time alone, keeping no state between
 * calls.
 */
#include "orvik/game/presentation/camera.h"

#include <algorithm>

namespace orvik::game::presentation {

double ShakePower(const Row& shake, double seconds) {
  // The delay is in milliseconds, the duration in seconds: a delay of 500 and a `shake_time` of 2
  // shake from 0.5 up to, but not including, 2.5.
  const double start = shake.Int("time_delay") / 1000.0;
  const double end = start + shake.Number("shake_time");
  return start <= seconds && seconds < end ? shake.Number("shake_power") : 0;
}

double ZoomDistance(const Row& zoom, double seconds) {
  if (seconds < 0) return 0;
  const double distance = zoom.Number("zoom_dis");
  const double zoom_time = zoom.Number("zoom_time");
  // A `zoom_time` of 0 fails this test, so there is no division by zero.
  if (seconds < zoom_time) return distance * seconds / zoom_time;

  const double reset_time = zoom.Number("reset_time");
  if (reset_time <= 0) return distance;
  // With a distance of 10, a `zoom_time` of 2 and a `reset_time` of 4, second 3 gives 10 * (1 -
  // 1/4) = 7.5. The maximum holds the result at 0 from second 6 on.
  return distance * std::max(0.0, 1 - (seconds - zoom_time) / reset_time);
}

}  // namespace orvik::game::presentation
