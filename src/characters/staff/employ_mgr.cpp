/*
 * Opens the staff screen and its windows on behalf of other code, and records the result of a
 * waiter draw. `Awake` closes or sets up the windows and has them redrawn on a change of language.
 * The canvas pointers must be set before that, as they are used unchecked.
 */
#include "characters/staff/employ_mgr.h"

#include "characters/employees/employee_catalogue.h"
#include "characters/staff/draw_odds.h"
#include "characters/staff/employ_canvas.h"
#include "characters/staff/expert_window.h"
#include "characters/staff/waiter_draw.h"
#include "characters/staff/waiter_window.h"
#include "core/events/red_dot_mgr.h"
#include "core/player/user_employee_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "progression/quests/quest_mgr.h"
#include "services/analytics/analytics.h"

void EmployMgr::Awake() {
  employCanvas->ActiveCanvas(false);
  waiterInfoCanvas->ActiveCanvas(false);
  expertInfoCanvas->ActiveCanvas(false);
  pickedEmployeeCanvas->InitCanvas();
  randonPickChanceInfoCanvas->InitCanvas();
  TextLoader::Instance().AddLanguageChange(*this, [this] { UpdateGame(); });
}

void EmployMgr::StartGame() { employCanvas->StartGame(); }

void EmployMgr::UpdateGame() {
  employCanvas->UpdateCanvas();
  waiterInfoCanvas->UpdateCanvas();
  expertInfoCanvas->UpdateCanvas();
}

void EmployMgr::OpenEmploy() { employCanvas->OpenCanvas(); }

void EmployMgr::OpenEmployeeInfo(const EmployeeData& waiter) {
  waiterInfoCanvas->OpenEmployeeInfo(waiter);
}

void EmployMgr::OpenExpertInfo(ExpertInfo& info) { expertInfoCanvas->SetExpertInfo(info); }

void EmployMgr::OpenRandomPickChanceInfo() { randonPickChanceInfoCanvas->OpenChanceInfo(); }

void EmployMgr::OpenPickedEmployee(const EmployeeData& waiter, bool isNew) {
  pickedEmployeeCanvas->OpenPickedEmployee(waiter, isNew);
}

void EmployMgr::EmployRandom(const EmployeeData& waiter) {
  UserEmployeeLoader& staff = UserEmployeeLoader::Instance();
  // Has to be read before `Employ`, after which the waiter would count as owned and never as new.
  const bool isNew = !staff.CheckOwn(waiter.key);
  if (isNew) {
    staff.Employ(waiter.key);
  } else {
    staff.AddCount(waiter.key, 1);
  }
  // Both new and repeated waiters count as a draw.
  staff.AddRandomPickCount(waiter);
  OpenPickedEmployee(waiter, isNew);
  // The waiter goes on duty at once unless the limit is reached, and otherwise is owned but off
  // duty.
  if (!staff.CheckMaxSetup()) staff.SetUp(waiter.key);
  RefreshQuests();
  // Last, so that the open screens show the new count and duty.
  UpdateGame();
}

void EmployOpenBtn::OnClickedBtn() {
  AnalyticsSender::CustomEvent().Send("visit_hrshop");
  PlayClick();
  EmployMgr::Instance()->OpenEmploy();
  // This clears only the dot of the HUD's button. The tabs have their own, and the experts' one is
  // cleared by the opening itself, which selects that tab.
  SetRedDot(RedDotCategory::employ, false);
}
