#pragma once

/// How far a bar is filled. It stays empty for a target of nothing.
inline float Fraction(int count, int target) {
  return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0;
}
