#pragma once

#include "engine/base/math.h"
#include "engine/text/text_style.h"

/// The game's look. Builders include ui_kit/kit.h, which brings in all of it.
namespace kit {

inline constexpr Color kInk = Color::Hex(0x5B3A29);
inline constexpr Color kCream = Color::Hex(0xFFF6E5);
inline constexpr Color kSand = Color::Hex(0xF3DDB8);
inline constexpr Color kWood = Color::Hex(0xC98B57);
inline constexpr Color kCrust = Color::Hex(0xE39B4B);
inline constexpr Color kButter = Color::Hex(0xFAC74A);
inline constexpr Color kBerry = Color::Hex(0xF2827F);
inline constexpr Color kMint = Color::Hex(0x8FD0B0);
inline constexpr Color kLeaf = Color::Hex(0x7DB86B);
inline constexpr Color kSky = Color::Hex(0x9CCFE8);
inline constexpr Color kLilac = Color::Hex(0xB9A3E3);
inline constexpr Color kGrass = Color::Hex(0xA9D48F);
inline constexpr Color kPeach = Color::Hex(0xFDE9D0);
inline constexpr Color kFadedInk = Color::Hex(0x8C6B55);
/// Lies behind a window.
inline constexpr Color kDim = Color::Hex(0x2E1A10, 0.62f);

/// Long translations shrink this far, and no further.
inline constexpr float kSmallestText = 28;

constexpr TextStyle Inked(float size, Color color = kInk) {
  return {.size = size, .minSize = kSmallestText, .color = color};
}

/// Light letters with an ink outline, readable on anything.
constexpr TextStyle Outlined(float size, Color color = Color::White()) {
  TextStyle style = Inked(size, color);
  style.outlineWidth = size < 40 ? 4.5f : 6;
  style.outlineColor = kInk;
  return style;
}

constexpr TextStyle Left(TextStyle style) {
  style.align = TextAlign::left;
  return style;
}

constexpr TextStyle Right(TextStyle style) {
  style.align = TextAlign::right;
  return style;
}

inline constexpr TextStyle kHeading = Inked(46);
inline constexpr TextStyle kBody = Inked(38);
inline constexpr TextStyle kSmall = Inked(30);
inline constexpr TextStyle kNote = Inked(30, kFadedInk);
inline constexpr TextStyle kTitle = Outlined(54);
inline constexpr TextStyle kOnButton = Outlined(44);
inline constexpr TextStyle kCaption = Outlined(30);

/// For "now>next" on an inset. The next value is butter yellow, which sand would swallow.
inline constexpr TextStyle kNowAndNext = [] {
  TextStyle style = Right(Outlined(44));
  style.outlineWidth = 4;
  return style;
}();

/// The overlay canvases, back to front. Within a layer, what was built later is in front.
enum class Layer {
  area,
  hud,
  /// Management, the book, staff, quests: the big screens that HUD buttons open.
  screen,
  detail,
  shop,
  setDetail,
  info,
  /// Over the screens, so that the balance shows while shopping.
  currencyBar,
  announcement,
  popup,
  adTicket,
  flyingIcons,
  tutorial,
  toast,
  loading,
  /// What would be another app on a phone: the ad, the share sheet.
  system,
};

}  // namespace kit
