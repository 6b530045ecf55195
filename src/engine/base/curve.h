#pragma once

#include <vector>

#include "engine/base/record.h"

/// A point that a `Curve` passes through.
struct Keyframe {
  float time = 0;
  float value = 0;
  /// Slopes, in value per unit of time.
  float inTangent = 0;
  float outTangent = 0;
  RECORD_FIELDS(time, value, inTangent, outTangent);
};

/// A smooth curve through keys in rising time. It is level before the first and after the last,
/// and 0 without any.
struct Curve {
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  float Evaluate(float time) const;

  std::vector<Keyframe> keys;
  RECORD_FIELDS(keys);
};
