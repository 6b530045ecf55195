#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

class DrawList;
class RenderDevice;

/// The logical screen: 1080 pixels wide on the desktop whatever the window's size, with the origin
/// at the bottom left.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  /// Also makes the whole screen safe.
  static void SetSize(int width, int height);

  /// The part that no notch or system bar covers.
  static Rect SafeArea();
  static void SetSafeArea(const Rect& area);

  /// Fills `list` with everything that is shown. `pixelScale` is device pixels to a logical pixel.
  static void BuildFrame(DrawList& list, float pixelScale = 1);

  /// Draws the scene as it stands, a pixel to a logical pixel, and reads it back. Works without a
  /// window. Logs an error and gives an empty bitmap when nothing can draw.
  static Bitmap ReadPixels();
  /// The same for a part of the screen; what lies outside the screen is black.
  static Bitmap ReadPixels(const Rect& area);
  /// Lets read-back use a window's device, which already holds the textures.
  static void ShareDevice(std::weak_ptr<RenderDevice> device);
};
