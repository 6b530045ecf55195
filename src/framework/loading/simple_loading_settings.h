#pragma once

#include <optional>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"

namespace Quillbark::Util {

NAMED_ENUM(EPartsOfScreenIconDirectingStyle, Rotation, HeartBeat);

/// The look of a loading overlay that hides the screen.
struct FullOfScreen {
  Color DimdColor = Color::Black();
  Sprite Thumbnail;
  // Seconds.
  float Duration_show = 0.25f;
  float Duration_hide = 0.25f;
  RECORD_FIELDS(DimdColor, Thumbnail, Duration_show, Duration_hide);
};

/// The look of a loading overlay that leaves the screen in view.
struct PartsOfScreen {
  Color DimdColor = Color::Clear();
  Sprite LoadingIcon;
  /// With `HeartBeat` the icon stays still.
  EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
  /// Turns a second, clockwise.
  float DirectingSpeed = 1;
  RECORD_FIELDS(DimdColor, LoadingIcon, DirectingStyle, DirectingSpeed);
};

/// How the two loading screens look. Either section may be missing.
struct SimpleLoadingSettings {
  std::optional<FullOfScreen> _fullOfScreen;
  std::optional<PartsOfScreen> _partsOfScreen;
  RECORD_FIELDS(_fullOfScreen, _partsOfScreen);
};

}  // namespace Quillbark::Util
