#include "framework/util/math_util.h"

#include <algorithm>

namespace Quillbark::Util::MathUtil {
namespace {

bool Approximately(float a, float b) {
  constexpr float kRelative = 1e-6f;
  constexpr float kAbsolute = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(b - a) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

}  // namespace

double Repeat(double t, double length) {
  return length == 0 ? 0 : Clamp(t - std::floor(t / length) * length, 0, length);
}

double PingPong(double t, double length) {
  return length - std::abs(Repeat(t, 2 * length) - length);
}

float SqrDistance(Vec3 a, Vec3 b) { return glm::dot(b - a, b - a); }

Vec3 Calc_Bezier(Vec3 start, Vec3 middle, Vec3 end, float factor) {
  const float rest = 1 - factor;
  return rest * rest * start + 2 * rest * factor * middle + factor * factor * end;
}

float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
  if (Approximately(a, b)) return factor < a ? 0 : 1;
  return ::Clamp01((factor - a) / (b - a));
}

float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
  return ::Lerp(aValue, bValue, Calc_Percent_Between_A_and_B(a, b, factor));
}

}  // namespace Quillbark::Util::MathUtil
