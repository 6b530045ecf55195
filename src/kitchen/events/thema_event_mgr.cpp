/*
 * Keeps the event buttons in step with the calendar, the player's unlocks and the current area,
 * and opens the event window. UpdateMgr refreshes the window and has each button check itself. A
 * button that stays active counts down to the end of its event and then makes the same check
 * again. Area switches hide the buttons at their start and refresh them at their end.
 */
#include "kitchen/events/thema_event_mgr.h"

#include <algorithm>

#include "core/popups/popup_mgr.h"
#include "core/time/time_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/events/thema_event_window.h"
#include "world/areas/area_mgr.h"

namespace {

bool HasEventBtns(AreaType area) { return area == AreaType::bakery || area == AreaType::garden; }

/// None unless the player may take part now.
std::optional<DateTime> EndOfRunningEvent(ThemaEventType type) {
  const ThemaEventData* event = ThemaEventLoader::Instance().GetThemaEventData(type);
  if (!event || !event->unlockData.CheckUnlockCondition()) return std::nullopt;
  return TimeMgr::Instance().GetSeasonEnd(event->startDate, event->endDate, event->annually);
}

}  // namespace

void ThemaEventOpenBtn::CheckEventBtn() {
  const std::optional<DateTime> end = EndOfRunningEvent(themaEventType);
  ActiveBtn(end && HasEventBtns(AreaMgr::Instance()->curAreaType));
  // A hidden button needs neither a red dot nor a countdown.
  if (!end || !IsActive()) return;
  CheckRedDot();
  // Each check starts a new countdown, so the old one has to go or two would write the same text.
  StopAllRoutines();
  StartRoutine(ProcessTimer(TimeMgr::Instance().GetTotalSecBetweenCurTime(*end)));
}

void ThemaEventOpenBtn::CheckRedDot() {
  const auto slots = ThemaEventLoader::Instance().GetThemaEventSlotDatas(themaEventType);
  redDotObj->SetActive(std::ranges::any_of(slots, &ThemaEventSlotData::CheckAbleToGetReward));
}

// From 3 it shows 3, 2 and 1, then checks again. The check may stop this very routine, so it has
// to come last.
Routine ThemaEventOpenBtn::ProcessTimer(int sec) {
  // It waits at least once, since in the season's last second a check finds zero seconds left.
  do {
    timeText->SetText(TimeMgr::Instance().SecToString(sec));
    co_await Seconds(1);
  } while (--sec > 0);
  CheckEventBtn();
}

void ThemaEventOpenBtn::OnClickedBtn() {
  CommonBtn::OnClickedBtn();
  ThemaEventMgr::Instance()->OpenThemaEvent(themaEventType);
}

void ThemaEventMgr::Awake() { themaEventCanvas->InitCanvas(); }

void ThemaEventMgr::UpdateMgr() {
  themaEventCanvas->UpdateCanvas();
  for (ThemaEventOpenBtn* button : openBtns) {
    button->CheckEventBtn();
    // The last active button wins. With none active the earlier one stays, which is why the
    // announcement tests that it is shown before flying to it.
    if (button->IsActive()) activeBtn = button;
  }
}

// Hides the buttons only on the way to an area without them; between the bakery and the garden
// they stay.
void ThemaEventMgr::StartSwitch(AreaType area) {
  if (HasEventBtns(area)) return;
  for (ThemaEventOpenBtn* button : openBtns) button->ActiveBtn(false);
}

void ThemaEventMgr::FinishSwitch(AreaType area) {
  if (HasEventBtns(area)) UpdateMgr();
}

void ThemaEventMgr::OpenThemaEvent(ThemaEventType type) {
  // A button or an announcement can still be on screen when its event ends, so the season is
  // checked at the click.
  if (ThemaEventLoader::Instance().CheckEventSeason(type)) {
    themaEventCanvas->OpenThemaEvent(type);
  } else {
    ShowToast("message_not_season_event");
  }
}
