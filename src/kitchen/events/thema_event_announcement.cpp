/*
 * Announces a seasonal event in a popup and sends it off into the event's button. OpenCanvas fills
 * the panel, and both click handlers end in CloseEffect, which hides the popup at once or starts
 * FlyInto. InitCanvas has to run first, because it stores the resting position that each opening
 * restores. The closing handle keeps clicks out during the flight and lets a new opening stop it.
 */
#include "kitchen/events/thema_event_announcement.h"

#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/events/thema_event_mgr.h"
#include "kitchen/events/thema_event_window.h"

namespace {

// Longer than the flight by 0.05 seconds, so the panel is still shrinking when the button starts
// to bump.
constexpr float kShrinkSec = 0.35f;
constexpr float kFlightSec = 0.3f;
constexpr float kBumpScale = 1.1f;
constexpr float kBumpSec = 0.2f;

std::string PeriodOf(const ThemaEventData& event) {
  const DateTime start = TimeMgr::Instance().ParseDateTime(event.startDate);
  const DateTime end = TimeMgr::Instance().ParseDateTime(event.endDate);
  // An annual event leaves out the years: 20 December to 5 January reads "12/20 - 1/5".
  if (event.annually) {
    return Format("{0}/{1} - {2}/{3}", start.Month(), start.Day(), end.Month(), end.Day());
  }
  return Format("{0}/{1}/{2} - {3}/{4}/{5}", start.Year(), start.Month(), start.Day(), end.Year(),
                end.Month(), end.Day());
}

}  // namespace

void ThemaEventPBCanvas::InitCanvas() {
  BasePopupCanvas::InitCanvas();
  initLocalPos = mainPanelRectTr->AnchoredPosition();
}

void ThemaEventPBCanvas::OpenCanvas(Text name, ResultCallback) {
  const auto type = ParseEnum<ThemaEventType>(name);
  const ThemaEventData* event =
      type ? ThemaEventLoader::Instance().GetThemaEventData(*type) : nullptr;
  // An unknown name or an event without a row leaves the popup as it was. Past this point data is
  // set, which OnClickedGoToSee relies on.
  if (!event) return;
  data = event;

  closing.Stop();
  // Tweens outlive the routine that started them, so stopping it is not enough: they would go on
  // moving and shrinking the panel after the reset below.
  KillTweens(mainPanelRectTr->GetNode());
  mainPanelRectTr->SetAnchoredPosition(initLocalPos).GetNode().SetScale(1);
  ActiveCanvas(true);

  bgImg->SetSprite(event->pbSprite);
  eventNameText->SetText(Localized(name));
  periodText->SetText(PeriodOf(*event));
  for (Label* label : needOutlineText) {
    TextStyle style = label->Style();
    style.color = event->normalMeterial;
    style.outlineColor = event->outlineMeterial;
    label->SetStyle(style);
  }
  // The link is pointless while the event window is already open.
  goToBtnObj->SetActive(!ThemaEventMgr::Instance()->themaEventCanvas->IsShown());
}

void ThemaEventPBCanvas::OnClickedClose() {
  if (closing.IsRunning()) return;
  PlayClick();
  CloseEffect();
}

void ThemaEventPBCanvas::OnClickedGoToSee() {
  if (closing.IsRunning()) return;
  PlayClick();
  // The manager checks the season again, so an event that has ended meanwhile gives a message
  // while this popup closes all the same.
  ThemaEventMgr::Instance()->OpenThemaEvent(data->type);
  CloseEffect();
}

void ThemaEventPBCanvas::CloseEffect() {
  const ThemaEventOpenBtn* button = ThemaEventMgr::Instance()->activeBtn;
  // Without a visible button there is nothing to fly to.
  if (!button || !button->IsShown()) return ActiveCanvas(false);
  closing = StartRoutine(FlyInto(&button->GetNode()));
}

Routine ThemaEventPBCanvas::FlyInto(Node* button) {
  Node& panel = mainPanelRectTr->GetNode();
  // Not awaited, so that it runs alongside the move.
  TweenScale(panel, 0, kShrinkSec);
  co_await TweenMove(panel, button->Position(), kFlightSec);
  // One tween, so that the button comes to rest even if this routine is stopped.
  co_await TweenScale(*button, kBumpScale, kBumpSec).SetLoops(2, LoopType::yoyo);
  ActiveCanvas(false);
}
