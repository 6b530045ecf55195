/*
 * Fills the waiters' tab and handles the taps on its cards. The cards are a fixed set: each
 * `UpdatePanel` sorts the waiters anew and deals them out, so a card may show someone else after a
 * hire. The player's state is read from `UserEmployeeLoader` each time, and the cards keep only a
 * pointer to the waiter's catalogue row.
 */
#include "characters/staff/waiter_tab.h"

#include "characters/employees/employee_catalogue.h"
#include "characters/employees/employee_mgr.h"
#include "characters/staff/employ_mgr.h"
#include "core/player/user_employee_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

// Owned waiters come first, highest grade first, then the others in the catalogue's order. The
// sort is stable, so equal grades keep that order too: owned A of grade 1, B and C of grade 3, and
// unowned D give B, C, A, D.
std::vector<const EmployeeData*> InDisplayOrder() {
  std::vector<const EmployeeData*> owned;
  std::vector<const EmployeeData*> others;
  for (const EmployeeData& waiter : EmployeeLoader::Instance().GetEmployeeDatas()) {
    (UserEmployeeLoader::Instance().CheckOwn(waiter.key) ? owned : others).push_back(&waiter);
  }
  std::ranges::stable_sort(owned, std::greater(), &EmployeeData::gradeType);
  owned.insert(owned.end(), others.begin(), others.end());
  return owned;
}

}  // namespace

void EmployeeSetUpBtn::UpdateBtn(const EmployeeData& waiter) {
  employeeData = &waiter;
  ShowDuty(UserEmployeeLoader::Instance().CheckSetUp(waiter.key));
}

void EmployeeSetUpBtn::OnClickedBtn() {
  PlayClick();
  UserEmployeeLoader& staff = UserEmployeeLoader::Instance();
  const std::string& key = employeeData->key;
  // Tested before the limit, so that someone on duty can be sent home even when no place is free.
  // Releasing has to reach both the saved state and `EmployeeMgr`.
  if (staff.CheckSetUp(key)) {
    staff.Release(key);
    EmployeeMgr::Instance()->Release(key);
  } else if (staff.CheckMaxSetup()) {
    // Returns without a refresh, since nothing has changed.
    return ShowToast("message_limit_employee");
  } else {
    staff.SetUp(key);
  }
  EmployMgr::Instance()->UpdateGame();
}

void EmployeeItemPanel::SetEmployeeData(const EmployeeData& waiter) {
  employeeData = &waiter;
  GetNode().SetName(waiter.key);
  const UserEmployeeState& state = UserEmployeeLoader::Instance().GetUserEmployeeState(waiter.key);

  portrait->Show(waiter);
  portrait->SetDarkened(!state.own);
  // Must follow `Show`, which has just set the grade's background and badge; for someone not
  // owned, both are overridden here. Once the waiter is owned, the next `Show` brings them back.
  if (!state.own) {
    portrait->bgImg->SetSprite(baseBgSprite);
    portrait->badgeImg->SetActive(false);
  }
  nameText->SetText(Localized(waiter.key + "_name"));
  lvText->SetText(Format("Lv.{0}", state.lv)).SetActive(state.own);
  redDotObj->SetActive(state.own && EmployeeLoader::Instance().CheckToLvUp(waiter, state));
  setUpBtn->SetActive(state.own);
  // Updated even while hidden, so the button never keeps a pointer to the waiter this card showed
  // before.
  setUpBtn->UpdateBtn(waiter);
  // The opposite of the duty button's test, so a card offers either duty or a way to the draw.
  pickBtnObj->SetActive(!state.own);
}

void EmployeeItemPanel::OnClickedPanel() {
  PlayClick();
  EmployMgr::Instance()->OpenEmployeeInfo(*employeeData);
}

void EmployeeItemPanel::OnClickedPick() {
  PlayClick();
  EmployMgr::Instance()->employCanvas->ActiveCategory(EmployType::employ_info);
}

void EmployeeCategoryPanel::UpdatePanel() {
  const std::vector<const EmployeeData*> employeeDisplayList = InDisplayOrder();
  // Cards left over are hidden: with 3 cards and 2 waiters, the third is switched off and its old
  // data is not touched.
  for (size_t i = 0; i < employeeItemPanels.size(); ++i) {
    const bool used = i < employeeDisplayList.size();
    employeeItemPanels[i]->SetActive(used);
    if (used) employeeItemPanels[i]->SetEmployeeData(*employeeDisplayList[i]);
  }
}
