#pragma once

#include <vector>

#include "core/popups/popup_mgr.h"
#include "engine/base/math.h"

class Image;
class Label;
class RectTransform;
struct ThemaEventData;

/// The popup that tells of an event and its dates. It leaves by shrinking into the event's button.
class ThemaEventPBCanvas : public BasePopupCanvas {
 public:
  ThemaEventPBCanvas() : BasePopupCanvas(PopupType::themaEventPB) {}

  void InitCanvas() override;
  /// `name` is that of a `ThemaEventType`. It never answers its caller.
  void OpenCanvas(Text name, ResultCallback) override;
  void OnClickedClose();
  void OnClickedGoToSee();

  RectTransform* mainPanelRectTr = nullptr;
  Label* eventNameText = nullptr;
  Label* periodText = nullptr;
  std::vector<Label*> needOutlineText;
  Image* bgImg = nullptr;
  Node* goToBtnObj = nullptr;

 private:
  void CloseEffect();
  Routine FlyInto(Node* button);

  const ThemaEventData* data = nullptr;
  Vec2 initLocalPos{0, 0};
  RoutineHandle closing;
};
