#pragma once

#include "characters/customers/cafe_test.h"
#include "core/player/user.h"
#include "core/player/user_menu_loader.h"
#include "core/popups/popup_mgr.h"
#include "engine/scene/node.h"
#include "world/benefits/benefit_state.h"

/// The bakery, with ads that always reward, for following a rude or special customer's visit.
class VisitorTest : public CafeTest {
 protected:
  static int Gold() { return User::Instance().userData.gold; }
  static int BestMeal() {
    return CurrentBenefits().GetGoldWithBenefit(UserMenuLoader::Instance().GetMaxPriceMenu());
  }
  static bool IsOfferOpen() {
    return PopupMgr::Instance()->GetBasePopupCanvas(PopupType::suggest_ad)->IsShown();
  }

  /// Waits for the offer, watches its ad, and gives the gold gained.
  int TakeOffer() {
    Play("ads reward\nuntil SuggestAdPopup 20\nuntil-tappable YesBtn");
    const int before = Gold();
    Play("tap YesBtn\nwait 1");
    return Gold() - before;
  }
};
