#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace Quillbark::Util {

/// A colour of four bytes.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

/// Arithmetic on colours; for text tags see color_tags.h. Alpha takes part only with `isRGBA`, and
/// a colour made without it is opaque. Byte results are cut toward zero.
namespace ColorExtensions {

inline constexpr float Div3 = 1.f / 3;

// These keep alpha.
Color Complementary(Color c);
Color32 Complementary(Color32 c);

Color Lerp(Color c1, Color c2, float t, bool isRGBA);
Color32 Lerp(Color32 c1, Color32 c2, float t, bool isRGBA);
Color LerpUnclamped(Color c1, Color c2, float t, bool isRGBA);

// Ways to turn a colour into one grey.
float GetLightness(Color c);
uint8_t GetLightness(Color32 c);
float GetAverage(Color c);
uint8_t GetAverage(Color32 c);
float GetLuminosity(Color c);
uint8_t GetLuminosity(Color32 c);
float GetLuminosity_BT709(Color c);
uint8_t GetLuminosity_BT709(Color32 c);
float GetLuminosity_RMY(Color c);
uint8_t GetLuminosity_RMY(Color32 c);
float GetLuminosity_Y(Color c);
uint8_t GetLuminosity_Y(Color32 c);

float MinChannel(Color c, bool isRGBA);
uint8_t MinChannel(Color32 c, bool isRGBA);
float MaxChannel(Color c, bool isRGBA);
uint8_t MaxChannel(Color32 c, bool isRGBA);

Color Min(Color a, Color b, bool isRGBA);
Color32 Min(Color32 a, Color32 b, bool isRGBA);
Color Max(Color a, Color b, bool isRGBA);
Color32 Max(Color32 a, Color32 b, bool isRGBA);

// Without `isRGBA` these keep alpha.
Color Clamp(Color c, Color min, Color max, bool isRGBA);
Color32 Clamp(Color32 c, Color32 min, Color32 max, bool isRGBA);
Color Clamp01(Color c, bool isRGBA);

}  // namespace ColorExtensions
}  // namespace Quillbark::Util
