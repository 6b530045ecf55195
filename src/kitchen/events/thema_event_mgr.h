#pragma once

#include <vector>

#include "core/ui/common_ui.h"
#include "engine/scene/scene_singleton.h"
#include "kitchen/events/thema_event_type.h"

class Label;
class ThemaEventCanvas;
enum class AreaType;

/// An event's button on the HUD, with the time that is left and a badge for a prize within reach.
/// It shows only in the bakery and the garden, in season, and once the event is unlocked.
class ThemaEventOpenBtn : public CommonBtn {
 public:
  explicit ThemaEventOpenBtn(ThemaEventType type) : themaEventType(type) {}

  void CheckEventBtn();
  void ActiveBtn(bool active) { SetActive(active); }
  void OnClickedBtn() override;

  const ThemaEventType themaEventType;
  Label* timeText = nullptr;
  Node* redDotObj = nullptr;

 private:
  void OnEnable() override { CheckEventBtn(); }
  void CheckRedDot();
  Routine ProcessTimer(int sec);
};

/// Owns the window and the buttons of the seasonal events.
class ThemaEventMgr : public SceneSingleton<ThemaEventMgr> {
 public:
  void StartGame() { UpdateMgr(); }
  void UpdateMgr();
  void StartSwitch(AreaType area);
  void FinishSwitch(AreaType area);
  /// Out of season it only says so.
  void OpenThemaEvent(ThemaEventType type);

  ThemaEventCanvas* themaEventCanvas = nullptr;
  std::vector<ThemaEventOpenBtn*> openBtns;
  /// The last button that was found showing, if any.
  ThemaEventOpenBtn* activeBtn = nullptr;

 private:
  void Awake() override;
};
