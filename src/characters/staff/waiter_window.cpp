/*
 * Shows one waiter's name, portrait, tip and level, and levels that waiter up. Opening the window
 * stores the waiter; `UpdateCanvas` then looks up the player's state for it and passes that down
 * to the tip and the level panel, which passes it on to the button. A tap changes the state
 * through `UserEmployeeLoader` and leaves the redrawing to `EmployMgr`.
 */
#include "characters/staff/waiter_window.h"

#include "characters/effect_detail_panel.h"
#include "characters/employees/employee_catalogue.h"
#include "characters/experts/expert_info.h"
#include "characters/staff/employ_mgr.h"
#include "core/player/user_employee_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/decimal_text.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

void WaiterEffectInfoContainer::UpdateContainer(const EmployeeData& waiter,
                                                const UserEmployeeState& state) {
  std::string tip = DecimalText(waiter.GeMultiTip(state.lv)) + "%";
  if (state.CheckAbleToLvUp()) {
    tip = ExpertInfo::WithNextValue(tip, DecimalText(waiter.GeMultiTip(state.lv + 1)) + "%");
  }
  ShowEffectDetails(effectInfoPanels, {{Localized("word_waiter_tip"), tip}});
}

void EmployeeLvUpBtn::UpdateBtn(const UserEmployeeState& state) {
  // Keeps a pointer and not a copy, so the state must outlive its use here: a later tap reads the
  // key from it.
  userEmployeeState = &state;
  SetAbleToLvUp(state.CheckAbleToLvUp());
}

void EmployeeLvUpBtn::OnClickedBtn() {
  if (!ableToLvUp) return;
  PlayClick();
  PlaySound(SoundEffectName::lv_up);
  UserEmployeeLoader::Instance().LvUp(userEmployeeState->key);
  EmployMgr::Instance()->UpdateGame();
}

void EmployeeUpgradeStatePanel::UpdatePanel(const UserEmployeeState& state) {
  SetActive(state.own);
  // The fields below keep their old values for a waiter who is not owned, which is harmless while
  // the panel is hidden.
  if (!state.own) return;
  lvText->SetText(Format("Lv.{0}", state.lv));
  ableToLvUpObj->SetActive(state.CheckAbleToLvUp());
  lvUpBtn->UpdateBtn(state);

  const EmployeeLoader& catalogue = EmployeeLoader::Instance();
  // If the top level were 10, a waiter at 10 would stop here, while one at 9 would show its copies
  // against the count in level 10's entry. A missing entry also counts as the top.
  if (state.lv >= catalogue.GetEmployeeMaxLv()) return ShowMax();
  const EmployeeLvUpInfo* next = catalogue.GetEmployeeLvUpInfo(state.lv + 1);
  if (!next) return ShowMax();
  ShowProgress(state.count, next->count);
}

void WaiterInfoCanvas::OpenEmployeeInfo(const EmployeeData& waiter) {
  employeeData = &waiter;
  // Must come before `UpdateCanvas`, which does nothing while the window is hidden.
  ActiveCanvas(true);
  portrait->Show(waiter);
  UpdateCanvas();
}

void WaiterInfoCanvas::UpdateCanvas() {
  if (!IsActive()) return;
  const UserEmployeeState& state =
      UserEmployeeLoader::Instance().GetUserEmployeeState(employeeData->key);
  nameText->SetText(Localized(employeeData->key + "_name"));
  portrait->SetDarkened(!state.own);
  infoContainer->UpdateContainer(*employeeData, state);
  updateStatePanel->UpdatePanel(state);
}
