#pragma once

#include <vector>

#include "engine/ui/image.h"

class Hole;

/// A sheet of colour with holes in it. It blocks every tap, also in the holes: give a hole a Button
/// and put it after the dimmer to make it tappable.
///
///     auto& dimmer = AddRect(overlay, "Dim").Fill().Add<Dimmer>();
///     auto& hole = AddRect(overlay, "Hole").Add<Hole>(dimmer, "ui/circle");
class Dimmer final : public Graphic {
 public:
  explicit Dimmer(Color dim = {0, 0, 0, 0.8f}) { color = dim; }

  void Draw(const Paint& paint) override;

 private:
  friend class Hole;
  std::vector<Hole*> holes_;
};

/// While shown, cuts the shape of its sprite (its whole rectangle without one) out of a dimmer. It
/// draws nothing itself, and does not turn with its node.
class Hole final : public Image {
 public:
  explicit Hole(Dimmer& dimmer, Sprite shape = {});

  void Draw(const Paint&) override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Dimmer;

  /// Covers what the shape leaves of the hole's rectangle on the screen.
  void DrawSurround(DrawList& list, const Rect& screenRect, Color dim);
  /// The part of the screen that the shape takes.
  Rect ScreenArea() const;

  Handle<Dimmer> dimmer_;
  Sprite inverted_;
  Sprite invertedFrom_;
};
