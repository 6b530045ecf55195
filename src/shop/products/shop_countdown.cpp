/*
 * Runs a label as a once-a-second countdown in a coroutine and calls OnTimeUp at its end, which
 * the booster variant uses to refresh its offer.
 */
#include "shop/products/shop_countdown.h"

#include "core/text/text_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "shop/products/shop_base_panel.h"

void ShopCountdown::StartTime(int seconds) {
  ActivePanel(true);
  // Without this the earlier count would go on writing to the same label.
  counting_.Stop();
  counting_ = StartRoutine(Count(seconds));
}

Routine ShopCountdown::Count(int seconds) {
  // The loop goes one step past zero: from 2 it waits three times before OnTimeUp.
  for (;; --seconds) {
    const std::string time = TimeMgr::Instance().SecToString(seconds);
    timeText->SetText(saysLeft ? Format(Localized("word_left"), time) : time);
    if (seconds < 0) break;
    co_await Seconds(1);
  }
  OnTimeUp();
}

void ShopCrystalTimeDisplayPanel::StartTime() {
  ShopCountdown::StartTime(TimeMgr::Instance().GetNexDayGapSec());
}

void ShopSubscriptionTimeDisplayPanel::OnTimeUp() { shopBasePanel->UpdatePanel(); }
