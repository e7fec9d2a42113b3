/*
 * Blends between the keys around a time, or along a path's points, and gives an end value outside
 * them. Where two keys are blended, a null from KeyAt and the last key return early, so key + 1
 * exists when it is read. SpanEnd settles when clips and fades are over.
 */
#include "orvik/cutscene/samplers.h"

#include <cmath>

namespace orvik::cutscene {
namespace {

// glm::slerp expects unit quaternions, so stored rotations are normalised first.
Transform ToTransform(const TransformKey& key) {
  return {key.position, Normalised(key.rotation), key.scale};
}

// Unlike glm::mix, this gives exactly `from` between equal keys, so a held object does not tremble.
Vec3 Lerp(const Vec3& from, const Vec3& to, double fraction) {
  return from + fraction * (to - from);
}

// The end is tested first: a path that starts and ends at the same time gives 1 then, and the
// division is never by zero.
double Progress(const PathTimeline& path, double time) {
  if (time >= path.end_time) return 1;
  if (time <= path.start_time) return 0;
  return (time - path.start_time) / (path.end_time - path.start_time);
}

}  // namespace

// 0.1 + 0.2 is slightly above 0.3 in binary; rounding to millionths gives 0.3. The max keeps
// rounding from putting the end before the start.
double SpanEnd(double time, double duration) {
  constexpr double kSteps = 1e6;
  return std::max(time, std::round((time + duration) * kSteps) / kSteps);
}

// A cubic Hermite curve; `keys` must not be empty. Slopes are per second, hence the factor
// `length`.
double Sample(const FadeCurve& curve, double seconds) {
  const CurveKey* from = KeyAt<CurveKey>(curve.keys, seconds);
  if (!from) return curve.keys.front().value;
  if (from == &curve.keys.back()) return from->value;

  // KeyAt gives the last key not after the time, so the next is strictly later and `length` is
  // above 0.
  const CurveKey* to = from + 1;
  const double length = to->time - from->time;
  const double s = (seconds - from->time) / length;
  const double s2 = s * s;
  const double s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * from->value + (s3 - 2 * s2 + s) * length * from->out_slope +
         (3 * s2 - 2 * s3) * to->value + (s3 - s2) * length * to->in_slope;
}

double CoverOpacity(const FadeEvent& fade, double time) {
  const bool over = time >= SpanEnd(fade.time, fade.duration);
  const double value = over ? fade.curve.keys.back().value : Sample(fade.curve, time - fade.time);
  // Steep slopes can carry the curve past its keys' values, hence the clamp.
  return std::clamp(value, 0.0, 1.0);
}

Transform Sample(std::span<const TransformKey> keys, double time) {
  const TransformKey* key = KeyAt(keys, time);
  if (!key) return ToTransform(keys.front());
  if (key == &keys.back()) return ToTransform(*key);

  const TransformKey* next = key + 1;
  const double fraction = (time - key->time) / (next->time - key->time);
  const Transform from = ToTransform(*key);
  const Transform to = ToTransform(*next);
  return {Lerp(from.position, to.position, fraction),
          glm::slerp(from.rotation, to.rotation, fraction), Lerp(from.scale, to.scale, fraction)};
}

ClipPose Sample(std::span<const ClipKey> keys, double time) {
  const ClipKey* key = KeyAt(keys, time);
  if (!key) return {&keys.front(), ClipPose::Phase::kWaiting, 0};
  if (!key->Loops() && time >= SpanEnd(key->time, key->duration)) {
    return {key, ClipPose::Phase::kHeld, key->duration};
  }
  return {key, ClipPose::Phase::kPlaying, time - key->time};
}

size_t PointCount(SplineSolver solver) {
  if (solver == SplineSolver::kLinear) return 2;
  return solver == SplineSolver::kQuadratic ? 3 : 4;
}

Vec3 Sample(const PathTimeline& path, double time) {
  const std::vector<Vec3>& p = path.points;
  const double u = Progress(path, time);
  const double v = 1 - u;
  if (path.spline.solver == SplineSolver::kLinear) return Lerp(p[0], p[1], u);
  if (path.spline.solver == SplineSolver::kQuadratic) {
    return v * v * p[0] + 2 * u * v * p[1] + u * u * p[2];
  }
  // The curve ends at p[1]; p[2] and p[3] are the control points between. Halfway, the weights of
  // p[0], p[2], p[3] and p[1] are 1/8, 3/8, 3/8 and 1/8.
  return v * v * v * p[0] + 3 * u * v * v * p[2] + 3 * u * u * v * p[3] + u * u * u * p[1];
}

}  // namespace orvik::cutscene
