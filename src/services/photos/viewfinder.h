#pragma once

#include "core/callback_result.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class Label;
class RectTransform;

/// The viewfinder: frames a square of the screen, shows what the photo pays, and takes it.
class CaptureCanvas : public Component {
 public:
  void InitCanvas() { ActiveCanvas(false); }
  void ActiveCanvas(bool active) { SetActive(active); }
  /// Calls back when photo mode is over: with success once a polaroid has been confirmed.
  void StartCapture(ResultCallback callback);
  void OnClickedCapture();
  void OnClickedClose();

  /// The frame. Its anchored y is how far above the middle of the screen the photo is taken.
  RectTransform* r_maskRectTr = nullptr;
  RectTransform* captureBtnRectTr = nullptr;
  RectTransform* SMSBtnsRectTr = nullptr;
  /// All that the viewfinder draws, which must not be in the photo.
  Node* bgPanelObj = nullptr;
  Label* captueValueText = nullptr;

 private:
  void FitToScreen();
  Routine ProcessCapture();

  int photoSize = 0;
  Vec2 startPos{0, 0};
  int value = 0;
  ResultCallback endCallback;
  RoutineHandle capturing_;
};
