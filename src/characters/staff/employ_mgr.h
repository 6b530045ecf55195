#pragma once

#include "engine/scene/scene_singleton.h"

class EmployCanvas;
class ExpertInfoCanvas;
class PickedEmployeeCanvas;
class RandonPickChanceInfoCanvas;
class WaiterInfoCanvas;
struct EmployeeData;
struct ExpertInfo;

/// Runs the staff screen and the windows that it opens, and makes the draw for a waiter.
class EmployMgr : public SceneSingleton<EmployMgr> {
 public:
  /// After `ExpertMgr` has started.
  void StartGame();
  /// Redraws whichever of its screens are open. Call after any change of staff.
  void UpdateGame();

  /// Always on the experts' tab.
  void OpenEmploy();
  void OpenEmployeeInfo(const EmployeeData& waiter);
  void OpenExpertInfo(ExpertInfo& info);
  void OpenRandomPickChanceInfo();
  void OpenPickedEmployee(const EmployeeData& waiter, bool isNew);

  /// Hires or counts the waiter that a paid draw gave, and shows it.
  void EmployRandom(const EmployeeData& waiter);

  EmployCanvas* employCanvas = nullptr;
  WaiterInfoCanvas* waiterInfoCanvas = nullptr;
  ExpertInfoCanvas* expertInfoCanvas = nullptr;
  PickedEmployeeCanvas* pickedEmployeeCanvas = nullptr;
  RandonPickChanceInfoCanvas* randonPickChanceInfoCanvas = nullptr;

 private:
  void Awake() override;
};

/// The HUD's button for the staff screen.
class EmployOpenBtn : public Component {
 public:
  void OnClickedBtn();
};
