/*
 * Shapes a progress by an easing curve, writing out just the In form of each family and getting
 * the Out and InOut forms by mirroring it.
 */
#include "engine/base/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace {

// Four parabolas of the same width scale, each touching its floor at its peak: at t = 2 / 2.75 the
// third gives 0.0625 + 0.9375 = 1.
float BounceOut(float t) {
  const auto arc = [t](float peak, float floor) {
    const float x = t * 2.75f - peak;
    return x * x + floor;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Ease in, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (in) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kPi / 1.5f);
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    default: return t;
  }
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  // The ends leave early because some formulas miss them: InExpo at 0 would give 2^-10, not 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // OutQuad is 5, so its form is 4 % 3 = 1, and 5 - 1 = 4 is InQuad.
  const int form = (static_cast<int>(ease) - 1) % 3;
  const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return EaseIn(in, t);
  if (form == 1) return 1 - EaseIn(in, 1 - t);
  // InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
  return t < 0.5f ? EaseIn(in, 2 * t) / 2 : 1 - EaseIn(in, 2 - 2 * t) / 2;
}
