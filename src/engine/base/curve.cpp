/*
 * Makes and reads curves of cubic pieces, each shaped by the values and slopes at its two ends.
 */
#include "engine/base/curve.h"

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // Keys at the same time get slope 0 instead of a division by zero.
  const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& from = keys[i - 1];
    const Keyframe& to = keys[i];
    if (time >= to.time) continue;
    // A cubic Hermite segment.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float slopes = (1 - t) * from.outTangent - t * to.inTangent;
    // For a line from (0, 0) to (1, 1) at 0.25, the eased part is 0.15625 and the slopes add 0.25
    // * 0.75 * 0.5 = 0.09375, together 0.25. With level slopes only the eased part remains.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + span * t * (1 - t) * slopes;
  }
  return keys.back().value;
}
