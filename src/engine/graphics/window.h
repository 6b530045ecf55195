#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

class Sprite;

/// The desktop window. It opens to fit the display, shows the logical screen letterboxed at the
/// display's full resolution, and starts and stops the video subsystem itself. It may outlive a
/// runtime. Reading its events is the frame loop's job.
class Window {
 public:
  /// Null, with the reason in `error`, when there is no display. Needs a runtime, for the screen's
  /// shape.
  static std::unique_ptr<Window> Open(const std::string& title, std::string& error);
  ~Window();

  void SetIcon(const Sprite& icon);
  /// Draws the scene and presents it, waiting for the display's refresh where the driver can.
  void DrawFrame();
  /// The logical screen point under a mouse event's x and y. On the bars it is off the screen.
  Vec2 ToScreenPoint(Vec2 windowPoint) const;
  /// The same for a finger event, whose x and y run from 0 to 1.
  Vec2 FingerToScreenPoint(Vec2 fraction) const;

 private:
  struct Parts;
  explicit Window(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> parts_;
};
