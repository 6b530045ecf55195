#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <type_traits>

#include "engine/base/math.h"

/// Small numeric operations. Each has a result for every input.
namespace Quillbark::Util::MathUtil {

inline constexpr double PI_HALF = std::numbers::pi / 2;
inline constexpr double TAU = std::numbers::pi * 2;
inline constexpr double PHI = std::numbers::phi;
inline constexpr double SQRT2 = std::numbers::sqrt2;

constexpr bool IsOdd(std::integral auto num) { return (num & 1) != 0; }

/// The lower bound is tested first, so crossed bounds are harmless.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  if (value < min) return min;
  return value > max ? max : value;
}

constexpr double Clamp01(double value) { return Clamp(value, 0, 1); }

/// Cuts toward zero and stops at the type's limits. Not-a-number gives 0.
template <std::signed_integral Int>
Int Truncate(double value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

/// `t` is clamped. `b - a` wraps in the type of the ends, and the rest is in the precision of `t`.
template <std::signed_integral Int, std::floating_point Real>
Int Lerp(Int a, Int b, Real t) {
  using Bits = std::make_unsigned_t<Int>;
  const auto span = static_cast<Int>(static_cast<Bits>(b) - static_cast<Bits>(a));
  return Truncate<Int>(static_cast<Real>(span) * Clamp(t, 0, 1) + static_cast<Real>(a));
}

constexpr double Lerp(double a, double b, double t) { return (b - a) * Clamp01(t) + a; }

/// Wraps into 0 to `length`. A length of 0 gives 0.
double Repeat(double t, double length);
double PingPong(double t, double length);

template <std::signed_integral Int>
Int Repeat(Int point, Int length, bool isMirror) {
  const auto t = static_cast<double>(point);
  const auto span = static_cast<double>(length);
  return Truncate<Int>(isMirror ? PingPong(t, span) : Repeat(t, span));
}

/// The quotient, cut toward zero, with the remainder in `result`. Dividing by 0 leaves all of `a`.
template <std::integral Int>
constexpr Int DivRem(Int a, Int b, Int& result) {
  const bool overflows =
      std::is_signed_v<Int> && a == std::numeric_limits<Int>::min() && b == static_cast<Int>(-1);
  if (overflows) b = 1;
  result = b == 0 ? a : a % b;
  return b == 0 ? 0 : a / b;
}

/// Here the quotient is rounded down.
template <std::floating_point Real>
Real DivRem(Real a, Real b, Real& result) {
  const Real quotient = std::floor(a / b);
  result = a - quotient * b;
  return quotient;
}

float SqrDistance(Vec3 a, Vec3 b);
/// A point of a quadratic Bézier curve. `factor` is not clamped.
Vec3 Calc_Bezier(Vec3 start, Vec3 middle, Vec3 end, float factor);

/// How far `factor` lies from `a` to `b`, from 0 to 1. Where the two meet, it is 1 from there on.
float Calc_Percent_Between_A_and_B(float a, float b, float factor);
/// Maps `factor` from `a` to `b` onto `aValue` to `bValue`.
float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);

}  // namespace Quillbark::Util::MathUtil
