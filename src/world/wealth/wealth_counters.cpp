/*
 * Maps each kind of wealth to its panel on the currency bar, either to add an amount or to show
 * the total again; both need StateMgr and its canvas to exist.
 */
#include "world/wealth/wealth_counters.h"

#include "core/hud/currency_bar.h"
#include "core/player/user_lv_loader.h"

namespace {

StateCanvas& Bar() { return *StateMgr::Instance()->stateCanvas; }

}  // namespace

void AdvanceCounter(WealthType type, int value) {
  switch (type) {
    case WealthType::gold: Bar().goldPanel->AddGold(value); break;
    case WealthType::crystal: Bar().crystalPanel->AddCrystal(value); break;
    case WealthType::follow:
      Bar().followPanel->AddFollow(value);
      // The level check comes after the panel has taken the points.
      UserLvLoader::Instance().CheckLvUp();
      break;
    case WealthType::ad_ticket: break;
  }
}

void RefreshCounter(WealthType type) {
  switch (type) {
    case WealthType::gold: Bar().goldPanel->UpdatePanel(); break;
    case WealthType::crystal: Bar().crystalPanel->UpdatePanel(); break;
    case WealthType::follow: Bar().followPanel->UpdatePanel(); break;
    case WealthType::ad_ticket: break;
  }
}
