#pragma once

#include "core/popups/common_popups.h"

class AgeSlotController;

/// The terms, to accept or refuse.
class AgreePopupCanvas : public YesOrNoPopupCanavs {
 public:
  AgreePopupCanvas() : YesOrNoPopupCanavs(PopupType::agree) {}
  void OnClickedAgree() { OnClickedYes(); }
};

/// Asks for the year of birth and then for the terms. It stays until both are good.
class CheckAgeCanvas : public Component {
 public:
  static constexpr int kYoungestAge = 13;

  void InitCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }
  /// The first row stands for no choice, and the others are years.
  void SetData(std::vector<std::string> rows);
  void StartCheckAge(Action eCallback);

  void OnClickedUp();
  void OnClickedDown();
  void OnClickedOk();

  AgeSlotController* slotController = nullptr;

 private:
  void RefuseAge();
  void ShowTermConditionAgreePopup();
  void OnTermsRefused();
  void OnTermsAccepted();

  int curYear = 0;
  Action endCallback;
};

/// Has a new player's age checked once. Only the fact is saved, never the year.
class CheckAgeMgr : public Component {
 public:
  static constexpr const char* CHECK_AGE_STATE = "CHECK_AGE_STATE";

  void InitMgr() { ageCanvas->InitCanvas(); }
  /// Calls back once the check is passed, or at once when it is not needed.
  void StartCheckAge(Action eCallback);

  CheckAgeCanvas* ageCanvas = nullptr;
};
