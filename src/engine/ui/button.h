#pragma once

#include "engine/base/callback.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

/// Makes its rectangle, and every target below it, tappable; it needs no image. The press and the
/// disabled look exist only in drawing, so they never fight a tween or a colour set by the game.
///
///     closeBtn->OnTap([this] { OnClickedClose(); });
class Button : public UiComponent, public PressHandler {
 public:
  explicit Button(Action onTap = {}) : onTap_(std::move(onTap)) {}

  /// Replaces the handler, so binding twice fires once. The handler may rebind or hide the button.
  Button& OnTap(Action handler);
  /// Runs the handler, interactable or not.
  void Invoke() { onTap_(); }

  /// A button that is not interactable still blocks taps, and wears its disabled look.
  Button& SetInteractable(bool interactable);
  /// Also false under a CanvasGroup that is not interactable.
  bool IsInteractable() const;
  /// No press-in and no disabled look: for backdrops and invisible tap areas.
  Button& Plain();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerReturn(const PointerEvent& event) override;

  /// How small it is drawn while held.
  float pressedScale = 0.94f;
  /// Multiplies it and all below it while it is not interactable.
  Color disabledTint{0.72f, 0.72f, 0.72f, 1};
  /// If set, the node's own image shows this instead while it is not interactable.
  Sprite disabledSprite;
  /// How far outside its rectangle a tap still counts, for small buttons.
  float tapMargin = 0;

 protected:
  /// An override must call this.
  void OnDisable() override;

 private:
  friend class Canvas;
  friend class Image;

  void SetPressed(bool pressed);
  /// How far it is pressed in at this moment, from 0 to 1.
  float PressDepth() const;

  Action onTap_;
  bool interactable_ = true;
  bool pressed_ = false;
  float depthAtChange_ = 0;
  double changedAt_ = 0;
};
