#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

class MiniGameTestCanvas;

/// A marker that can be dragged about, and stays draggable once its picture has gone.
class TestIngredientTargetImg : public Component, public PressHandler {
 public:
  void ActiveImg(bool active);
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  MiniGameTestCanvas* canvas = nullptr;
  Node* imgObj = nullptr;
};

/// Aids for filming the puzzle: a chroma-key backdrop and a marker.
class MiniGameTestCanvas : public Component {
 public:
  /// Either way, the backdrop and the marker are hidden.
  void ActiveCanvas(bool active);
  void ActiveChromakey();
  void ActiveTargetImg();
  void StartMoveTargetImg();
  void EndMoveTargetImg() { following_.Stop(); }

  Node* chromakeyObj = nullptr;
  TestIngredientTargetImg* targetImg = nullptr;

 private:
  Routine FollowPointer();

  RoutineHandle hideTimer_;
  RoutineHandle following_;
};
