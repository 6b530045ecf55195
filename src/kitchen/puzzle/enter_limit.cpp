/*
 * Counts down the wait before a puzzle and sells a way past it. The panel and the popup each run
 * their own countdown from the seconds they are given, while the button turns such a figure into a
 * price once, in SetData, and does not lower it as time passes.
 */
#include "kitchen/puzzle/enter_limit.h"

#include "core/sound/sound_mgr.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"
#include "engine/ui/label.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "world/areas/area.h"
#include "world/areas/area_mgr.h"

namespace {

constexpr int kMinuteSec = 60;
constexpr int kHourSec = 3600;
constexpr float kCrystalsPerMinute = 0.33f;
constexpr int kLeastCrystals = 3;
constexpr float kLoadingSec = 2;

}  // namespace

void MatchGameEnterLimitPanel::StartSwitch(AreaType area) {
  showed = false;
  if (area != AreaType::bakery_showcase) StopAllRoutines();
}

void MatchGameEnterLimitPanel::FinishSwitch(AreaType area) {
  showed = area == AreaType::bakery_showcase;
  timeText->SetText("");
}

Routine MatchGameEnterLimitPanel::ProcessTimer(int remainSec) {
  while (true) {
    timeText->SetText(TimeMgr::Instance().SecToString(remainSec));
    if (remainSec < 0) break;
    // From 3661 seconds the text goes to 3601 and 3541 by the minute, and from there by the
    // second.
    const int step = remainSec > kHourSec ? kMinuteSec : 1;
    co_await Seconds(static_cast<float>(step));
    remainSec -= step;
  }
  co_await NextFrame();
  if (Area* showcase = AreaMgr::Instance()->GetArea(AreaType::bakery_showcase)) {
    showcase->UpdateArea();
  }
}

// Seconds short of a full minute are dropped: 3599 gives 59 minutes, 19.47 crystals, rounded up to
// 20. At 599 the 9 minutes come to 2.97, so 3.
void MatchGamePayEnterBtn::SetData(MatchGameType type, int remainSec) {
  matchGameType = type;
  const auto minutes = static_cast<float>(remainSec / kMinuteSec);
  const int crystals = std::max(kLeastCrystals, CeilToInt(minutes * kCrystalsPerMinute));
  priceData = {Currency::crystal, crystals};
  crystalText->SetText(std::to_string(crystals));
}

void MatchGamePayEnterBtn::OnClickedBtn() {
  PlayClick();
  // Asked before paying, so that a refusal costs nothing.
  if (!CanEnterPuzzle(matchGameType)) return;
  if (!priceData.CheckAbleToPurchase(true) || !priceData.Spend("", "")) return;
  PopupMgr::Instance()->ClosePopup(PopupType::enter_limit);
  LoadPuzzle(matchGameType, areaType, kLoadingSec);
}

Routine MatchGameEnterLimitPopupCanvas::ProcessTimer(int remainSec) {
  for (;; --remainSec) {
    timerText->SetText(TimeMgr::Instance().SecToString(remainSec));
    if (remainSec <= 0) break;
    co_await Seconds(1);
  }
  ActiveCanvas(false);
}
