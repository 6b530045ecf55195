/*
 * Asks a player for a year of birth, then for consent to the terms, and calls back when both are
 * passed. CheckAgeMgr decides whether the check is needed, fills the picker and saves that it was
 * passed. The canvas reads the chosen row, and either refuses the age or opens the terms popup.
 * After a refusal of either kind the canvas stays open, so the player can choose again. Analytics
 * events mark the steps.
 */
#include "services/age_check/check_age.h"

#include "core/player/user.h"
#include "core/save/save_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/strings.h"
#include "services/age_check/age_slot_controller.h"
#include "services/analytics/analytics.h"

using AnalyticsHelper::EventLog;
using AnalyticsHelper::Retention;

namespace {

constexpr int kYearCount = 100;

int ThisYear() { return TimeMgr::Instance().GetCurTime().Year(); }

std::vector<std::string> SlotRows() {
  // Row 0 means no choice. The years run down from the current one, so in 2000 row 1 is 2000 and
  // row 100 is 1901.
  std::vector<std::string> rows{"----"};
  for (int age = 0; age < kYearCount; ++age) rows.push_back(std::to_string(ThisYear() - age));
  return rows;
}

AnalyticsHelper::Param RetentionIdx() {
  return {"retetion",
          std::to_string(SaveLoader::Instance().GetInt("RETENTION_IDX", 0, kSavedCount))};
}

}  // namespace

void CheckAgeCanvas::InitCanvas() {
  // Connects the picker's drag events, so it belongs in the setup and not in each opening.
  slotController->InitCtr();
  ActiveCanvas(false);
}

void CheckAgeCanvas::SetData(std::vector<std::string> rows) {
  slotController->Reload(std::move(rows));
}

void CheckAgeCanvas::StartCheckAge(Action eCallback) {
  endCallback = std::move(eCallback);
  // Fixed when the check starts, so each attempt on this canvas is measured against the same year.
  curYear = ThisYear();
  EventLog("startCheckAge", {Retention()});
}

void CheckAgeCanvas::OnClickedUp() {
  PlayClick();
  slotController->UpIndex();
}

void CheckAgeCanvas::OnClickedDown() {
  PlayClick();
  slotController->DownIndex();
}

void CheckAgeCanvas::OnClickedOk() {
  PlayClick();
  const int row = slotController->Choose();
  // The picker opens on this row, so tapping OK without choosing only brings up the toast.
  if (row == 0) return ShowToast("message_select_age");

  SendTutorialFunnel(EFunnelAction::Start, "CheckAge");
  // A row that is not a number would count as this year, giving age 0 and a refusal.
  const int bornYear = ParseInt(slotController->dataList[row]).value_or(curYear);
  // Only years are compared: in 2000, 1987 gives 13 and passes, while 1988 gives 12 and is
  // refused.
  const int age = curYear - bornYear;
  if (age < kYoungestAge) {
    RefuseAge();
  } else {
    ShowTermConditionAgreePopup();
  }
  // Sent for both outcomes, as soon as the popup has been requested and without waiting for its
  // answer.
  EventLog(
      "tryCheckAge",
      {RetentionIdx(), {"bornYear", std::to_string(bornYear)}, {"curAge", std::to_string(age)}});
}

void CheckAgeCanvas::RefuseAge() {
  SendTutorialFunnel(EFunnelAction::Open, "Under13CheckAge");
  // The result is ignored, because closing the notice only records an event.
  const ResultCallback onClosed = [](CallbackResult) {
    EventLog("retureUnder13CheckAge", {RetentionIdx()});
  };
  PopupMgr::Instance()->OpenPopup(PopupType::notice, Localized("message_rejected_play"), onClosed);
}

void CheckAgeCanvas::ShowTermConditionAgreePopup() {
  const ResultCallback onAnswered = [this](CallbackResult result) {
    // Anything other than success counts as refusing the terms.
    if (result == CallbackResult::success) return OnTermsAccepted();
    OnTermsRefused();
  };
  PopupMgr::Instance()->OpenPopup(PopupType::agree, Localized("word_terms_conditions"),
                                  Localized("message_term_condition"), onAnswered);
}

void CheckAgeCanvas::OnTermsRefused() {
  SendTutorialFunnel(EFunnelAction::Open, "disagreeCheckAge");
  ShowToast("message_rejected_play");
  EventLog("disagreeConditionCheckAge", {Retention()});
}

void CheckAgeCanvas::OnTermsAccepted() {
  EventLog("completeCheckAge", {Retention()});
  // The canvas is hidden before the callback, so whatever comes next does not start beneath it.
  ActiveCanvas(false);
  SendTutorialFunnel(EFunnelAction::End, "startCheckAge");
  endCallback();
}

void CheckAgeMgr::StartCheckAge(Action eCallback) {
  // Test users and players who have already passed go straight on, with the canvas hidden.
  if (User::Instance().isTest || SaveLoader::Instance().GetBool(CHECK_AGE_STATE)) {
    ageCanvas->ActiveCanvas(false);
    return eCallback();
  }
  SendTutorialFunnel(EFunnelAction::Start, "startCheckAge");
  ageCanvas->ActiveCanvas(true);
  ageCanvas->SetData(SlotRows());
  // The lambda keeps its own copy of the callback, since the answer comes long after this returns.
  // The state is saved only from here, so a player who quits before accepting the terms is asked
  // again next time.
  ageCanvas->StartCheckAge([eCallback] {
    eCallback();
    SaveLoader::Instance().SetBool(CHECK_AGE_STATE, true);
  });
}
