/*
 * Draws numbers from a single shared generator, so each draw shifts the ones after it.
 */
#include "engine/base/random.h"

#include <cmath>
#include <random>

#include "engine/scene/runtime.h"
#include "engine/scene/singleton.h"

namespace {

// Only the generator is standard; the library's distributions differ between platforms.
struct RandomSource : Singleton<RandomSource> {
  std::mt19937_64 generator{Runtime::Current().Options().seed};
};

uint64_t NextBits() { return RandomSource::Instance().generator(); }

}  // namespace

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first because the distance between two ints can overflow an int. Range(-2, 3) has a
  // span of 5, and remainders 0 to 4 give -2 to 2.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

float Random::Range(float min, float max) {
  // A float holds 23-bit whole numbers exactly, so the largest draw divides to exactly 1 and
  // reaches `max`.
  constexpr uint64_t kSteps = (1 << 23) - 1;
  return std::lerp(min, max, static_cast<float>(NextBits() & kSteps) / kSteps);
}

void Random::InitState(uint64_t seed) { RandomSource::Instance().generator.seed(seed); }

Vec2 Random::InsideUnitCircle() {
  while (true) {
    // Points in the square's corners are drawn again, which keeps the spread even. The number of
    // draws used therefore varies.
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}
