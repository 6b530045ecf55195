#pragma once

#include "engine/scene/routine.h"
#include "progression/tutorial/overlays/tutorial_data.h"
#include "progression/tutorial/tutorial_canvas.h"

class Button;
class Effect;

/// Shows pages that fade in, and turn at a tap or after a while.
class CartoonTutorialCanvas : public TutorialCanvas {
 public:
  static constexpr auto kKind = TutorialCanvasType::cartoon;
  CartoonTutorialCanvas() : TutorialCanvas(kKind) {}

  /// Goes back to the first page.
  void SetData(TutorialCartoonData cartoon);
  void StartCartoon(Action callback);
  void OnClickedNextBtn();

  Image* img = nullptr;
  Button* nextBtn = nullptr;
  /// Shown while the next button works.
  Node* nextActiveObj = nullptr;

 private:
  void ShowPage();
  Routine ProcessPage();

  TutorialCartoonData data;
  size_t idx = 0;
  Action endCallback;
};

/// Celebrates at a point of the screen, and takes no taps meanwhile.
class CongEffectTutorialCanvas : public TutorialCanvas {
 public:
  static constexpr auto kKind = TutorialCanvasType::cong_effect;
  CongEffectTutorialCanvas() : TutorialCanvas(kKind) {}

  void InitCanvas() override;
  void PlayEffect(float x, float y, float seconds, Action callback);

  Effect* effect = nullptr;
};
