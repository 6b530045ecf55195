/*
 * Does colour arithmetic channel by channel on floats, and reuses it for byte colours. Most
 * Color32 versions widen their input, call the Color version and narrow the result, so a change to
 * the float code changes both. The greys come from the extremes, the mean or a weighted sum of
 * red, green and blue.
 */
#include "framework/util/color_extensions.h"

#include <algorithm>

#include "framework/util/math_util.h"

namespace Quillbark::Util::ColorExtensions {
namespace {

// Byte colours go through the float operations, with channels from 0 to 255.
Color Widen(Color32 c) {
  // The values are not scaled down to 0 to 1, so a 1 that the float code writes as full alpha is
  // not full here.
  const auto wide = [](uint8_t channel) { return static_cast<float>(channel); };
  return {wide(c.r), wide(c.g), wide(c.b), wide(c.a)};
}

// The clamp comes first because casting a float outside the byte's range is undefined. 300 gives
// 255, and 127.5 gives 127.
uint8_t Narrow(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.f, 255.f)); }

Color32 Narrow(Color c, bool withAlpha) {
  // Without alpha, the float operations leave 1 there, nearly transparent on the byte scale, so
  // 255 replaces it.
  return {Narrow(c.r), Narrow(c.g), Narrow(c.b), Narrow(withAlpha ? c.a : 255)};
}

// Each set of weights used below adds up to 1, so a grey keeps its level but for rounding. With
// 0.72 for green, a byte green of 255 gives 183.
float Weighted(Color c, float red, float green, float blue) {
  return red * c.r + green * c.g + blue * c.b;
}

}  // namespace

Color Complementary(Color c) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }

Color32 Complementary(Color32 c) {
  const auto flip = [](uint8_t channel) { return static_cast<uint8_t>(255 - channel); };
  return {flip(c.r), flip(c.g), flip(c.b), c.a};
}

Color Lerp(Color c1, Color c2, float t, bool isRGBA) {
  // A NaN counts as 1 and so gives c2. The `::` is needed because the Clamp01 of this namespace
  // takes a colour and hides the one for floats.
  return LerpUnclamped(c1, c2, std::isnan(t) ? 1 : ::Clamp01(t), isRGBA);
}

Color32 Lerp(Color32 c1, Color32 c2, float t, bool isRGBA) {
  // Channels 10 and 21 at a t of 0.5 mix to 15.5, stored as 15.
  return Narrow(Lerp(Widen(c1), Widen(c2), t, isRGBA), isRGBA);
}

Color LerpUnclamped(Color c1, Color c2, float t, bool isRGBA) {
  const Color mixed = ::Lerp(c1, c2, t);
  return isRGBA ? mixed : mixed.WithAlpha(1);
}

// The middle channel has no effect: (1, 0.5, 0) and (1, 0.2, 0) both give 0.5.
float GetLightness(Color c) { return (MaxChannel(c, false) + MinChannel(c, false)) / 2; }
uint8_t GetLightness(Color32 c) { return Narrow(GetLightness(Widen(c))); }

float GetAverage(Color c) { return (c.r + c.g + c.b) * Div3; }
uint8_t GetAverage(Color32 c) { return Narrow(GetAverage(Widen(c))); }

float GetLuminosity(Color c) { return Weighted(c, 0.21f, 0.72f, 0.07f); }
uint8_t GetLuminosity(Color32 c) { return Narrow(GetLuminosity(Widen(c))); }

float GetLuminosity_BT709(Color c) { return Weighted(c, 0.2125f, 0.7154f, 0.0721f); }
uint8_t GetLuminosity_BT709(Color32 c) { return Narrow(GetLuminosity_BT709(Widen(c))); }

float GetLuminosity_RMY(Color c) { return Weighted(c, 0.5f, 0.419f, 0.081f); }
uint8_t GetLuminosity_RMY(Color32 c) { return Narrow(GetLuminosity_RMY(Widen(c))); }

float GetLuminosity_Y(Color c) { return Weighted(c, 0.299f, 0.587f, 0.114f); }
uint8_t GetLuminosity_Y(Color32 c) { return Narrow(GetLuminosity_Y(Widen(c))); }

// Without alpha, red is listed twice, which cannot change the result.
float MinChannel(Color c, bool isRGBA) { return std::min({c.r, c.g, c.b, isRGBA ? c.a : c.r}); }
uint8_t MinChannel(Color32 c, bool isRGBA) { return Narrow(MinChannel(Widen(c), isRGBA)); }

float MaxChannel(Color c, bool isRGBA) { return std::max({c.r, c.g, c.b, isRGBA ? c.a : c.r}); }
uint8_t MaxChannel(Color32 c, bool isRGBA) { return Narrow(MaxChannel(Widen(c), isRGBA)); }

Color Min(Color a, Color b, bool isRGBA) {
  using std::min;
  // The result can differ from both inputs: red (1, 0, 0) and green (0, 1, 0) give black.
  return {min(a.r, b.r), min(a.g, b.g), min(a.b, b.b), isRGBA ? min(a.a, b.a) : 1};
}

Color32 Min(Color32 a, Color32 b, bool isRGBA) {
  return Narrow(Min(Widen(a), Widen(b), isRGBA), isRGBA);
}

Color Max(Color a, Color b, bool isRGBA) {
  using std::max;
  return {max(a.r, b.r), max(a.g, b.g), max(a.b, b.b), isRGBA ? max(a.a, b.a) : 1};
}

Color32 Max(Color32 a, Color32 b, bool isRGBA) {
  return Narrow(Max(Widen(a), Widen(b), isRGBA), isRGBA);
}

Color Clamp(Color c, Color min, Color max, bool isRGBA) {
  return {MathUtil::Clamp(c.r, min.r, max.r), MathUtil::Clamp(c.g, min.g, max.g),
          MathUtil::Clamp(c.b, min.b, max.b), isRGBA ? MathUtil::Clamp(c.a, min.a, max.a) : c.a};
}

Color32 Clamp(Color32 c, Color32 min, Color32 max, bool isRGBA) {
  // Clamp has already limited or kept the alpha. Passing isRGBA here would turn a kept alpha into
  // 255.
  return Narrow(Clamp(Widen(c), Widen(min), Widen(max), isRGBA), /*withAlpha=*/true);
}

Color Clamp01(Color c, bool isRGBA) { return Clamp(c, Color::Clear(), Color::White(), isRGBA); }

}  // namespace Quillbark::Util::ColorExtensions
