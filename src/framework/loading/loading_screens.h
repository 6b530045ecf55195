#pragma once

#include "engine/scene/component.h"
#include "framework/loading/simple_loading_settings.h"

class CanvasGroup;
class Image;

namespace Quillbark::Util {

/// The two screens behind SimpleLoading. At most one counts as visible.
class SimpleLoadingView : public Component {
 public:
  struct ScreenInfo {
    Node* Self = nullptr;
    ::CanvasGroup* CanvasGroup = nullptr;
    Image* Dimd = nullptr;
    /// The picture or the icon.
    Image* Thumbnail = nullptr;
  };

  void Init(SimpleLoadingSettings settings);

  /// True from the start of the fade in to the start of the fade out.
  bool IsVisibleFullOfScreen() const { return fullVisible_; }
  bool IsVisiblePartsOfScreen() const { return partsVisible_; }

  void ShowFullOfScreen(Action doneCallback);
  void HideFullOfScreen(Action doneCallback);
  void ShowPartsOfScreen();
  void HidePartsOfScreen();

  ScreenInfo _fullOfScreen;
  ScreenInfo _partsOfScreen;

 private:
  void SetFullVisible(bool visible, Action doneCallback);
  Routine Fade(bool show, float duration);
  Routine SpinIcon(float turnsPerSec);

  SimpleLoadingSettings _settings;
  Action _doneCallback_fullOfScreen;
  RoutineHandle _coFullOfScreen;
  RoutineHandle _coPartsOfScreen;
  unsigned fadesAsked_ = 0;
  bool fullVisible_ = false;
  bool partsVisible_ = false;
};

SimpleLoadingView& BuildLoadingScreens(Node& parent);

}  // namespace Quillbark::Util
