/*
 * Decides which lesson runs and when. StartTutorial begins an unfinished lesson at once or queues
 * it behind the running one, and Begin sets the shared state before the first step starts.
 * FinishTutorial saves the lesson as done, clears that state, runs the callback and starts a
 * routine that works through the queue in order. Area switches are forwarded to the current
 * lesson.
 */
#include "progression/tutorial/tutorial_mgr.h"

#include "characters/special/special_customer.h"
#include "characters/special/special_customer_mgr.h"
#include "core/hud/main_ui.h"
#include "core/player/user.h"
#include "core/popups/popup_mgr.h"
#include "core/save/save_loader.h"
#include "engine/scene/node.h"
#include "progression/tutorial/tutorial.h"
#include "progression/tutorial/tutorial_canvas.h"
#include "services/analytics/analytics.h"
#include "world/areas/area_mgr.h"
#include "world/benefits/benefit_mgr.h"
#include "world/facilities/facility_mgr.h"

namespace {

/// A visitor's lesson leaves the player free to go anywhere, and may end in an offer. The next
/// lesson's targets would be covered, or not there at all.
bool IsPlayerBusy() {
  const PopupMgr* popups = PopupMgr::Instance();
  if (!popups) return false;
  // A special visitor who is leaving counts as an offer about to open, so the queue waits even
  // before the popup shows.
  const bool offerIsComing = std::ranges::any_of(
      SpecialCustomerMgr::Instance()->curSpecialCustomers, &SpecialCustomer::isleaving);
  return offerIsComing || popups->GetBasePopupCanvas(PopupType::suggest_ad)->IsShown() ||
         MainUIMgr::Instance()->CheckOpenPopUp() ||
         AreaMgr::Instance()->curAreaType == AreaType::match_game;
}

}  // namespace

void TutorialMgr::Awake() {
  tutorials = GetNode().FindAllInChildren<Tutorial>();
  // Each lesson must link its steps before it can start, since StartTutiroal reads the list that
  // InitTutorial fills.
  for (Tutorial* tutorial : tutorials) tutorial->InitTutorial();
  for (TutorialCanvas* canvas : tutorialCanvases) canvas->InitCanvas();
}

bool TutorialMgr::StartTutorial(TutorialType type, Action callback) {
  // For a test user the lesson is marked as done first, so the search below finds nothing and the
  // callback runs straight away.
  if (User::Instance().isTest) SaveLoader::Instance().SetBool(TutorialDoneKey(type), true);
  Tutorial* tutorial = FindUnfinished(type);
  if (!tutorial) {
    callback();
    return false;
  }
  if (isTutorialing) {
    // The true returned below therefore means started or queued, and the callback runs when the
    // lesson has finished.
    waiting_.push_back({type, std::move(callback)});
  } else {
    Begin(*tutorial, std::move(callback));
  }
  return true;
}

// Null both for a lesson saved as done and for a type that the scene has no lesson for.
// StartTutorial treats the two alike.
Tutorial* TutorialMgr::FindUnfinished(TutorialType type) const {
  if (SaveLoader::Instance().GetBool(TutorialDoneKey(type))) return nullptr;
  const auto found = std::ranges::find(tutorials, type, &Tutorial::tutorialType);
  return found == tutorials.end() ? nullptr : *found;
}

void TutorialMgr::Begin(Tutorial& tutorial, Action callback) {
  const TutorialType type = tutorial.tutorialType;
  if (type == TutorialType::start_game) SendTutorialFunnel(EFunnelAction::Start, "Starttutorial");
  AnalyticsHelper::EventLog("startTutorial",
                            {AnalyticsHelper::Retention(), {"type", NameOf(type)}});
  // Stored before the first step, because FinishTutorial may take it before StartTutiroal returns.
  endCallback = std::move(callback);
  curTutorial = &tutorial;
  // Before the first step: steps that all end at once finish the tutorial inside this call.
  isTutorialing = true;
  tutorial.StartTutiroal();
  if (FacilityMgr* facilities = FacilityMgr::Instance()) facilities->UpdateGame();
}

void TutorialMgr::FinishTutorial() {
  // A second finish, with no lesson running, must not save or report anything, nor call back.
  if (!curTutorial) return;
  const TutorialType type = curTutorial->tutorialType;
  SaveLoader::Instance().SetBool(TutorialDoneKey(type), true);
  if (type == TutorialType::start_game) SendTutorialFunnel(EFunnelAction::End, "Starttutorial");
  AnalyticsHelper::EventLog("finishTutorial",
                            {AnalyticsHelper::Retention(), {"type", NameOf(type)}});
  if (type == TutorialType::start_game) AnalyticsSender::CustomEvent().Send("tutorial_complete");
  isTutorialing = false;
  curTutorial = nullptr;
  RefreshBenefits();
  // The running state is already cleared, so a callback that starts another lesson begins it now
  // instead of queueing it. The routine below then finds isTutorialing set and stops, and the
  // queue resumes when that lesson finishes.
  endCallback.Take()();

  StartRoutine(StartWaiting());
}

Routine TutorialMgr::StartWaiting() {
  // Ends as soon as a lesson is running. A request whose lesson has been done in the meantime gets
  // its callback at once, and the loop takes the next.
  while (!isTutorialing && !waiting_.empty()) {
    if (IsPlayerBusy()) {
      // The head of the queue holds up those behind it, which keeps the lessons in the order they
      // were asked for.
      co_await NextFrame();
      continue;
    }
    // Taken out of the queue before the start, since the steps or the callback may queue further
    // requests during that call.
    Request next = std::move(waiting_.front());
    waiting_.pop_front();
    StartTutorial(next.type, std::move(next.callback));
  }
}

TutorialCanvas* TutorialMgr::GetTutorialCanvas(TutorialCanvasType kind) const {
  const auto found = std::ranges::find(tutorialCanvases, kind, &TutorialCanvas::tutorialCanvasType);
  return found == tutorialCanvases.end() ? nullptr : *found;
}

void TutorialMgr::StartSwitch(AreaType area) {
  if (curTutorial) curTutorial->StartSwitch(area);
}

void TutorialMgr::FinishSwitch(AreaType area) {
  if (curTutorial) curTutorial->FinishSwitch(area);
}

bool IsTutorialing() {
  const TutorialMgr* mgr = TutorialMgr::Instance();
  return mgr && mgr->isTutorialing;
}

bool IsTutorialing(TutorialType type) {
  // While isTutorialing is set, curTutorial is not null: Begin sets the pointer before the flag,
  // and FinishTutorial clears the flag before the pointer.
  return IsTutorialing() && TutorialMgr::Instance()->curTutorial->tutorialType == type;
}
